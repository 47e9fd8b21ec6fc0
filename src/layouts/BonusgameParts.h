#pragma once
// The pieces of the "Bonusgame" layout, built from its data files: the
// world (camera, background, the girl, the money and its pick-up effects,
// the sparkle trail) and the screen (start effect, result panel).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

class BonusManager;
class DragEffects;

namespace layouts::bonusgame {

using SpritePtr = std::shared_ptr<const bp::Sprite>;
using Json = nlohmann::json;

struct Data {
    Json layout;   // data/bonusgame
    Json sprites;  // data/sprites
    Json rates;    // data/rates
    Json audio;    // data/audio
    std::string captionFolder;
    bp::TextLanguage textLanguage = bp::TextLanguage::Japanese;

    static Data Read();
    SpritePtr sprite(std::initializer_list<const char*> keys) const;
    std::vector<SpritePtr> spriteList(std::initializer_list<const char*> keys) const;
    SpritePtr caption(const char* name) const;
    const Json& box(std::initializer_list<const char*> keys) const;
    float number(std::initializer_list<const char*> keys, float fallback) const;
    bp::Vec2 vec(std::initializer_list<const char*> keys, bp::Vec2 fallback = {}) const;
    std::vector<float> rateList(const char* key) const;
};

// The value under a path of keys; null where any step is missing.
const Json& At(const Json& data, std::initializer_list<const char*> keys);

void ApplyPhysics(const Data& data);
void BuildWorld(const Data& data, BonusManager& stage, DragEffects& trail);
void BuildScreen(const Data& data, BonusManager& stage);

// The pictures and clips the scene uses, with their extension.
std::vector<std::string> Assets();

}  // namespace layouts::bonusgame
