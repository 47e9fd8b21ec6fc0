#pragma once
// The pieces of the "Playgame" layout, built from its data files: the world
// (stage, beat point, girl, notes), the screen's controls and signs, the
// result panel, the pause pop-up and the tutorial panel.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class PlayManager;
class PauseManager;

namespace layouts::playgame {

using SpritePtr = std::shared_ptr<const bp::Sprite>;
using Json = nlohmann::json;

struct Data {
    Json layout;   // data/playgame
    Json sprites;  // data/sprites
    Json rates;    // data/rates
    std::string captionFolder;
    bp::TextLanguage textLanguage = bp::TextLanguage::Japanese;

    static Data Read();
    SpritePtr sprite(std::initializer_list<const char*> keys) const;
    std::vector<SpritePtr> spriteList(std::initializer_list<const char*> keys) const;
    SpritePtr caption(const char* name) const;
    const Json& box(std::initializer_list<const char*> keys) const;
    float number(std::initializer_list<const char*> keys, float fallback) const;
    bp::Vec2 vec(std::initializer_list<const char*> keys) const;
};

// The value under a path of keys; null where any step is missing.
const Json& At(const Json& data, std::initializer_list<const char*> keys);

// An animator on the object playing the state machine under "animators".
bp::Animator& Animate(bp::Object& object, const Data& data, const char* name);

// A UI child placed by its centre and size in its parent's rectangle.
bp::Object& Place(const char* name, bp::Object& parent, const Json& box);
bp::Image& AddImage(const char* name, bp::Object& parent, const Json& box, SpritePtr sprite);
bp::Text& AddText(const char* name, bp::Object& parent, const Json& box, float fontSize, const Data& data);
// A button drawn with a picture, and its pressed picture when given.
bp::Button& AddButton(const char* name, bp::Object& parent, const Json& box, SpritePtr normal, SpritePtr pressed);
// A caption centred on a button.
void AddButtonCaption(bp::Button& button, const Json& size, SpritePtr caption);

void BuildWorld(const Data& data, PlayManager& play, PauseManager& pauser);
bp::Object& BuildHud(const Data& data, PlayManager& play);
void BuildResult(const Data& data, PlayManager& play, bp::Object& canvas);
void BuildPausePopup(const Data& data, PlayManager& play, bp::Object& canvas);
void BuildTutorial(const Data& data, PlayManager& play, bp::Object& canvas);

// The pictures the scene shows, with their extension, for background decoding.
std::vector<std::string> Assets();

}  // namespace layouts::playgame
