// Reading the layout's data files and placing its UI pieces.
#include "layouts/PlaygameParts.h"

#include "game/state/CommonManager.h"
#include "game/state/LanguageConst.h"
#include "layouts/SceneData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"

namespace layouts::playgame {
namespace {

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
        case L::JAPAN: break;
    }
    return bp::TextLanguage::Japanese;
}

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
    Data data{ReadJson("data/playgame"), ReadJson("data/sprites"), ReadJson("data/rates"), {}, {}};
    auto language = Language::LanguageConst::JAPAN;
    if (bp::Object* common = bp::Engine::current().find("CommonManager"))
        if (auto* cm = common->get<CommonManager>()) language = cm->Language;
    data.captionFolder = std::string(Language::LanguageConst::GetLanguagePath(language));
    data.textLanguage = TextLanguageOf(language);
    return data;
}

SpritePtr Data::sprite(std::initializer_list<const char*> keys) const { return SpriteAt(At(sprites, keys)); }

std::vector<SpritePtr> Data::spriteList(std::initializer_list<const char*> keys) const {
    std::vector<SpritePtr> out;
    const Json& paths = At(sprites, keys);
    if (paths.is_array())
        for (const auto& path : paths) out.push_back(SpriteAt(path));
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

bp::Vec2 Data::vec(std::initializer_list<const char*> keys) const { return VecAt(At(layout, keys)); }

bp::Animator& Animate(bp::Object& object, const Data& data, const char* name) {
    auto& animator = object.add<bp::Animator>();
    const Json& machine = At(data.layout, {"animators", name});
    if (machine.is_object())
        animator.setController(bp::AnimatorController::parse(machine.dump(), std::string("data/playgame: ") + name));
    else
        bp::Log::error(std::string("data/playgame has no animator ") + name);
    return animator;
}

bp::Object& Place(const char* name, bp::Object& parent, const Json& box) {
    bp::Object& object = bp::Object::create(name, &parent);
    auto& rect = object.add<bp::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    auto pair = [&](const char* key) -> bp::Vec2 {
        const Json& v = At(box, {key});
        return v.is_array() && v.size() == 2 ? bp::Vec2{v[0].get<float>(), v[1].get<float>()} : bp::Vec2{};
    };
    rect.sizeDelta = pair("size");
    rect.setAnchoredPosition(pair("center"));
    return object;
}

bp::Image& AddImage(const char* name, bp::Object& parent, const Json& box, SpritePtr sprite) {
    auto& image = Place(name, parent, box).add<bp::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

bp::Text& AddText(const char* name, bp::Object& parent, const Json& box, float fontSize, const Data& data) {
    auto& text = Place(name, parent, box).add<bp::Text>();
    text.style.size = fontSize;
    text.style.language = data.textLanguage;
    text.style.bold = true;
    text.style.horizontal = bp::HorizontalAlign::Center;
    text.style.vertical = bp::VerticalAlign::Middle;
    text.style.wrap = false;
    text.raycastTarget = false;
    return text;
}

bp::Button& AddButton(const char* name, bp::Object& parent, const Json& box, SpritePtr normal, SpritePtr pressed) {
    bp::Object& object = Place(name, parent, box);
    auto& image = object.add<bp::Image>();
    image.sprite = std::move(normal);
    image.preserveAspect = true;
    auto& button = object.add<bp::Button>();
    if (pressed) {
        button.transition = bp::Selectable::Transition::SpriteSwap;
        button.spriteState.pressedSprite = std::move(pressed);
    }
    return button;
}

void AddButtonCaption(bp::Button& button, const Json& size, SpritePtr caption) {
    const bp::Vec2 buttonSize = button.object().get<bp::RectTransform>()->sizeDelta;
    Json box = {{"center", {buttonSize.x / 2, buttonSize.y / 2}}, {"size", size}};
    AddImage("Caption", button.object(), box, std::move(caption));
}

}  // namespace layouts::playgame
