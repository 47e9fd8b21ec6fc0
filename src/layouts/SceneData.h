#pragma once
// The small builders the layouts share.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/res/Document.h"
#include "platform/ui/Image.h"

class LanguageManager;

namespace layouts {

// The picture named by the text at a path of a document.
std::shared_ptr<const bp::Sprite> Picture(const bp::Document& data, bp::Document::Path path);
// A pair [x, y] the code itself built or a document already checked.
bp::Vec2 VecAt(const nlohmann::json& pair);

// A canvas "Canvas" that scales its 9:16 layout to the screen, takes
// touches and picks width or height matching by the screen's shape.
bp::Object& ScreenCanvas(bp::Vec2 referenceResolution);
// The part of a full-screen parent that notches and rounded corners leave
// free ("SafeArea", fitted by its SafeAreaPanel).
bp::Object& SafeArea(bp::Object& fullScreen);
// A frame of the authored size scaled uniformly into its parent and kept to
// the parent's top (edge 1), middle (0.5) or bottom (0): boxes are placed in it.
bp::Object& FittedFrame(const char* name, bp::Object& parent, bp::Vec2 size, float edge);
// The screen's 9:16 layout ("Layout") centred in the safe area of a
// full-screen parent: what every control of a screen is placed in, while
// backgrounds and dim screens stay on the full-screen parent.
bp::Object& SafeLayout(bp::Object& fullScreen);
// An image placed by its centre relative to the parent's centre.
bp::Image& CentredImage(const char* name, bp::Object& parent, std::shared_ptr<const bp::Sprite> sprite,
                        bp::Vec2 position, bp::Vec2 size);
bp::Image& StretchedImage(const char* name, bp::Object& parent, std::shared_ptr<const bp::Sprite> sprite);

// The language switcher of the scene being built or shown ("LanguageManager",
// made with the scene's first caption).
LanguageManager& SceneLanguage();
// An image showing a caption (a picture of a language folder) goes under the
// scene's language switcher, so it follows every later change of language.
// Every image maker of the layouts calls this.
bp::Image& FollowLanguage(bp::Image& image);

}  // namespace layouts
