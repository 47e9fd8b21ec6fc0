#pragma once
// A screen's authored values: its own layout document ("data/playgame",
// "data/bonusgame") beside the shared sprite index, rates and audio names,
// and the caption folder and text language of the player's language.
// Every lookup is required: a missing or mistyped value throws a
// bp::DocumentError naming the file and the key path, which fails the load.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Transform.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"
#include "platform/res/Document.h"

namespace layouts {

using SpritePtr = std::shared_ptr<const bp::Sprite>;
using Json = nlohmann::json;
using Path = bp::Document::Path;

// Adds every path string anywhere below a value.
void CollectPaths(const Json& value, std::vector<std::string>& out);
// The resource paths with extension of the sprites under these groups of
// the sprite index, and of every caption in each language folder.
std::vector<std::string> SpriteAssets(const bp::Document& sprites, std::initializer_list<Path> groups,
                                      const std::vector<std::string>& captions);

struct LayoutData {
    bp::Document layout;
    bp::Document sprites;  // data/sprites
    bp::Document rates;    // data/rates
    bp::Document audio;    // data/audio
    std::string captionFolder;
    bp::TextLanguage textLanguage = bp::TextLanguage::Japanese;

    static LayoutData Read(const char* layoutPath);
    // The same pictures, rates, sounds and language with another layout
    // document: for a part several screens share ("data/result").
    LayoutData WithLayout(const char* layoutPath) const;

    SpritePtr sprite(Path keys) const;
    std::vector<SpritePtr> spriteList(Path keys) const;
    SpritePtr caption(const char* name) const;
    // A placement box {"center": [x, y], "size": [w, h]}.
    const Json& box(Path keys) const;
    // A pair [x, y], as JSON for the boxes a builder puts together.
    const Json& pair(Path keys) const;
    const Json& value(Path keys) const { return layout.at(keys); }
    float number(Path keys) const { return layout.number(keys); }
    bp::Vec2 vec(Path keys) const { return layout.vec(keys); }
    // The state machine of an animator.
    std::shared_ptr<const bp::AnimatorController> animator(Path keys) const;
    // [r, g, b] in bytes.
    bp::Color color(Path keys) const;
    std::vector<float> rateList(const char* key) const;
};

}  // namespace layouts
