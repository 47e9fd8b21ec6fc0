#pragma once
// A screen's authored values: its own layout document ("data/playgame",
// "data/bonusgame") beside the shared sprite index, rates and audio names,
// and the caption folder and text language of the player's language.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

namespace layouts {

using SpritePtr = std::shared_ptr<const bp::Sprite>;
using Json = nlohmann::json;

// The value under a path of keys; null where any step is missing.
const Json& At(const Json& data, std::initializer_list<const char*> keys);
// Adds every path string anywhere below a value.
void CollectPaths(const Json& value, std::vector<std::string>& out);

struct LayoutData {
    Json layout;
    Json sprites;  // data/sprites
    Json rates;    // data/rates
    Json audio;    // data/audio
    std::string captionFolder;
    bp::TextLanguage textLanguage = bp::TextLanguage::Japanese;

    static LayoutData Read(const char* layoutPath);

    SpritePtr sprite(std::initializer_list<const char*> keys) const;
    std::vector<SpritePtr> spriteList(std::initializer_list<const char*> keys) const;
    SpritePtr caption(const char* name) const;
    const Json& box(std::initializer_list<const char*> keys) const { return At(layout, keys); }
    float number(std::initializer_list<const char*> keys, float fallback) const;
    bp::Vec2 vec(std::initializer_list<const char*> keys, bp::Vec2 fallback = {}) const;
    std::vector<float> rateList(const char* key) const;
};

}  // namespace layouts
