/*
 * Loads the JSON documents behind a screen and answers lookups in them. Read takes the screen's
 * own layout and the shared sprites, rates and audio, then sets the caption folder and text
 * language from the CommonManager. The lookups on the result go through At, which turns a missing
 * step into null, so a gap in the data ends in a fallback or an empty result instead of an
 * exception. The documents are read once, so a later change of language needs a new Read.
 */
#include "layouts/LayoutData.h"

#include "game/state/CommonManager.h"
#include "game/state/LanguageConst.h"
#include "layouts/SceneData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"

namespace layouts {
namespace {

// A missing document is logged and read as an empty object. Malformed text doesn't throw, since
// exceptions are switched off in parse; it gives a discarded value, which is not an object, so At
// finds nothing in it.
Json ReadJson(const char* path) {
    auto text = bp::Resources::loadText(path);
    if (!text) {
        bp::Log::error(std::string("missing layout data ") + path);
        return Json::object();
    }
    return Json::parse(*text, nullptr, false);
}

bp::TextLanguage TextLanguageOf(Language::LanguageConst::LanguageEnum language) {
    using L = Language::LanguageConst;
    switch (language) {
        case L::ENGLISH: return bp::TextLanguage::English;
        case L::SIMPLE_CHINESE: return bp::TextLanguage::SimplifiedChinese;
        case L::TRADITIONAL_CHINESE: return bp::TextLanguage::TraditionalChinese;
        // Japanese shares the return below the switch, which also serves a value outside the enum.
        case L::JAPAN: break;
    }
    return bp::TextLanguage::Japanese;
}

}  // namespace

const Json& At(const Json& data, std::initializer_list<const char*> keys) {
    // The function returns a reference, so the null result must outlive the call. A found value is
    // a reference into data and lasts only as long as data does.
    static const Json none;
    const Json* at = &data;
    for (const char* key : keys) {
        // The const operator[] must not be given a missing key, so this test comes first. With
        // {"a": 5} and the keys "a", "b", the second step meets a number and the result is null.
        if (!at->is_object() || !at->contains(key)) return none;
        at = &(*at)[key];
    }
    return *at;
}

// Walks depth first and appends, keeping duplicates and what out already holds. Iterating an
// object visits its values, not its keys: {"normal": "x", "pressed": ["y"]} adds x and y. Numbers
// and nulls add nothing.
void CollectPaths(const Json& value, std::vector<std::string>& out) {
    if (value.is_string()) out.push_back(value.get<std::string>());
    else if (value.is_array() || value.is_object())
        for (const auto& item : value) CollectPaths(item, out);
}

LayoutData LayoutData::Read(const char* layoutPath) {
    // The values follow the order of the struct's members; the two empty ones are set below, once
    // the language is known.
    LayoutData data{ReadJson(layoutPath), ReadJson("data/sprites"), ReadJson("data/rates"), ReadJson("data/audio"), {}, {}};
    auto language = Language::LanguageConst::JAPAN;
    if (bp::Object* common = bp::Engine::current().find("CommonManager"))
        if (auto* cm = common->get<CommonManager>()) language = cm->Language;
    data.captionFolder = std::string(Language::LanguageConst::GetLanguagePath(language));
    data.textLanguage = TextLanguageOf(language);
    return data;
}

SpritePtr LayoutData::sprite(std::initializer_list<const char*> keys) const { return SpriteAt(At(sprites, keys)); }

// Each array entry gives one element, so positions in the list match positions in the data.
// Anything but an array gives an empty list.
std::vector<SpritePtr> LayoutData::spriteList(std::initializer_list<const char*> keys) const {
    std::vector<SpritePtr> out;
    const Json& paths = At(sprites, keys);
    if (paths.is_array())
        for (const auto& path : paths) out.push_back(SpriteAt(path));
    return out;
}

SpritePtr LayoutData::caption(const char* name) const {
    // Folder and name are joined with nothing between them, so the folder has to bring its own
    // separator.
    return captionFolder.empty() ? nullptr : bp::Resources::load<bp::Sprite>(captionFolder + name);
}

float LayoutData::number(std::initializer_list<const char*> keys, float fallback) const {
    const Json& value = At(layout, keys);
    return value.is_number() ? value.get<float>() : fallback;
}

bp::Vec2 LayoutData::vec(std::initializer_list<const char*> keys, bp::Vec2 fallback) const {
    return VecAt(At(layout, keys), fallback);
}

// Entries that aren't numbers are dropped and later ones move up: [1, "x", 2] gives {1, 2}. A
// missing key is null, which iterates as empty.
std::vector<float> LayoutData::rateList(const char* key) const {
    std::vector<float> out;
    for (const auto& rate : At(rates, {key}))
        if (rate.is_number()) out.push_back(rate.get<float>());
    return out;
}

}  // namespace layouts
