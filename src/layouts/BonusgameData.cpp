// Reading the stage's data files and listing what it shows and plays.
#include "game/state/CommonManager.h"
#include "game/state/LanguageConst.h"
#include "layouts/BonusgameParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"

namespace layouts::bonusgame {
namespace {

Json ReadJson(const char* path) {
    auto text = bp::Resources::loadText(path);
    if (!text) {
        bp::Log::error(std::string("missing layout data ") + path);
        return Json::object();
    }
    return Json::parse(*text, nullptr, false);
}

SpritePtr LoadSprite(const Json& path) {
    return path.is_string() ? bp::Resources::load<bp::Sprite>(path.get<std::string>()) : nullptr;
}

bp::TextLanguage TextLanguageOf(Language::LanguageConst::LanguageEnum language) {
    using L = Language::LanguageConst;
    switch (language) {
        case L::ENGLISH: return bp::TextLanguage::English;
        case L::SIMPLE_CHINESE: return bp::TextLanguage::SimplifiedChinese;
        case L::TRADITIONAL_CHINESE: return bp::TextLanguage::TraditionalChinese;
        case L::JAPAN: break;
    }
    return bp::TextLanguage::Japanese;
}

// Every path string anywhere below a value.
void Collect(const Json& value, std::vector<std::string>& out) {
    if (value.is_string()) out.push_back(value.get<std::string>());
    else if (value.is_array() || value.is_object())
        for (const auto& item : value) Collect(item, out);
}

constexpr const char* kCaptions[] = {"bonusStage", "bonusHint", "gameClear", "success", "failure", "avoid",
                                     "maxCombo",   "earnings",  "toHome",    "retry"};

}  // namespace

const Json& At(const Json& data, std::initializer_list<const char*> keys) {
    static const Json none;
    const Json* at = &data;
    for (const char* key : keys) {
        if (!at->is_object() || !at->contains(key)) return none;
        at = &(*at)[key];
    }
    return *at;
}

Data Data::Read() {
    Data data{ReadJson("data/bonusgame"), ReadJson("data/sprites"), ReadJson("data/rates"), ReadJson("data/audio"), {}, {}};
    auto language = Language::LanguageConst::JAPAN;
    if (bp::Object* common = bp::Engine::current().find("CommonManager"))
        if (auto* cm = common->get<CommonManager>()) language = cm->Language;
    data.captionFolder = std::string(Language::LanguageConst::GetLanguagePath(language));
    data.textLanguage = TextLanguageOf(language);
    return data;
}

SpritePtr Data::sprite(std::initializer_list<const char*> keys) const { return LoadSprite(At(sprites, keys)); }

std::vector<SpritePtr> Data::spriteList(std::initializer_list<const char*> keys) const {
    std::vector<SpritePtr> out;
    const Json& paths = At(sprites, keys);
    if (paths.is_array())
        for (const auto& path : paths) out.push_back(LoadSprite(path));
    return out;
}

SpritePtr Data::caption(const char* name) const {
    return captionFolder.empty() ? nullptr : bp::Resources::load<bp::Sprite>(captionFolder + name);
}

const Json& Data::box(std::initializer_list<const char*> keys) const { return At(layout, keys); }

float Data::number(std::initializer_list<const char*> keys, float fallback) const {
    const Json& value = At(layout, keys);
    return value.is_number() ? value.get<float>() : fallback;
}

bp::Vec2 Data::vec(std::initializer_list<const char*> keys, bp::Vec2 fallback) const {
    const Json& value = At(layout, keys);
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return fallback;
    return {value[0].get<float>(), value[1].get<float>()};
}

std::vector<float> Data::rateList(const char* key) const {
    std::vector<float> out;
    for (const auto& rate : At(rates, {key}))
        if (rate.is_number()) out.push_back(rate.get<float>());
    return out;
}

std::vector<std::string> Assets() {
    auto read = [](const char* path) {
        auto text = bp::Resources::loadText(path);
        return text ? Json::parse(*text, nullptr, false) : Json::object();
    };
    const Json sprites = read("data/sprites");
    const Json audio = read("data/audio");
    std::vector<std::string> paths;
    for (auto keys : {std::initializer_list<const char*>{"coins"}, {"pickupEffects"}, {"bonusBackground"},
                      {"particles", "sparkle"}, {"particles", "coinSpark"}, {"character", "outfits"},
                      {"play", "resultPanel"}, {"ui", "dim"}, {"ui", "buttons", "pink"}, {"ui", "buttons", "blue"}})
        Collect(At(sprites, keys), paths);
    for (const auto& folder : At(sprites, {"captions", "folders"}))
        if (folder.is_string())
            for (const char* name : kCaptions) paths.push_back(folder.get<std::string>() + name);
    const Json& extension = At(sprites, {"fileExtension"});
    for (auto& path : paths) path += extension.is_string() ? extension.get<std::string>() : ".png";
    for (const char* clip : {"BonusBGMClip", "BonusBGMFinishClip"})
        if (const Json& name = At(audio, {clip}); name.is_string()) paths.push_back("BGM/" + name.get<std::string>() + ".ogg");
    return paths;
}

}  // namespace layouts::bonusgame
