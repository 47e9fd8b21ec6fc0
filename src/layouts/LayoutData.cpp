/*
 * Reads a screen's layout together with the shared documents, and turns key paths into checked
 * values, sprites and animators for the builders. Read picks the caption folder and text language
 * once, so an existing LayoutData keeps them even if the player's language changes later.
 * References returned by box and pair point into the layout document and last only as long as it
 * does.
 */
#include "layouts/LayoutData.h"

#include "game/state/CommonManager.h"
#include "game/state/LanguageConst.h"
#include "game/state/TextLanguage.h"
#include "layouts/SceneData.h"
#include "platform/res/Resources.h"

namespace layouts {

// Walks arrays and objects to any depth and skips numbers, booleans and nulls: {"a": "x", "b":
// ["y", 3]} adds x and y.
void CollectPaths(const Json& value, std::vector<std::string>& out) {
    if (value.is_string()) out.push_back(value.get<std::string>());
    else if (value.is_array() || value.is_object())
        for (const auto& item : value) CollectPaths(item, out);
}

std::vector<std::string> SpriteAssets(const bp::Document& sprites, std::initializer_list<Path> groups,
                                      const std::vector<std::string>& captions) {
    std::vector<std::string> paths;
    for (Path group : groups) CollectPaths(sprites.at(group), paths);
    // Pairs every folder with every caption: 4 folders and 10 captions give 40 paths. No separator
    // is inserted, so a folder's text must end with its own.
    for (const std::string& folder : sprites.texts({"captions", "folders"}))
        for (const std::string& name : captions) paths.push_back(folder + name);
    const std::string extension = sprites.text({"fileExtension"});
    for (auto& path : paths) path += extension;
    return paths;
}

LayoutData LayoutData::Read(const char* layoutPath) {
    LayoutData data{bp::Document::Load(layoutPath),
                    bp::Document::Load("data/sprites"),
                    bp::Document::Load("data/rates"),
                    bp::Document::Load("data/audio"),
                    {},
                    {}};
    const auto* common = CommonManager::Instance();
    // Without a game state the language is Japanese.
    const auto language = common ? common->Language : Language::LanguageConst::JAPAN;
    data.captionFolder = std::string(Language::LanguageConst::GetLanguagePath(language));
    data.textLanguage = TextLanguageOf(language);
    return data;
}

LayoutData LayoutData::WithLayout(const char* layoutPath) const {
    LayoutData data = *this;
    data.layout = bp::Document::Load(layoutPath);
    return data;
}

SpritePtr LayoutData::sprite(Path keys) const { return Picture(sprites, keys); }

// Keeps the authored order, which callers rely on when they match pictures to products by index.
std::vector<SpritePtr> LayoutData::spriteList(Path keys) const {
    std::vector<SpritePtr> out;
    for (const std::string& path : sprites.texts(keys)) out.push_back(bp::Resources::load<bp::Sprite>(path));
    return out;
}

SpritePtr LayoutData::caption(const char* name) const {
    return captionFolder.empty() ? nullptr : bp::Resources::load<bp::Sprite>(captionFolder + name);
}

// Checks both pairs here so that Place can read them without checks of its own. Other keys in the
// box are allowed.
const Json& LayoutData::box(Path keys) const {
    const Json& box = layout.object(keys);
    for (const char* part : {"center", "size"}) {
        const auto it = box.find(part);
        if (it == box.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            layout.fail(keys, std::string("has no pair of numbers \"") + part + "\"");
    }
    return box;
}

const Json& LayoutData::pair(Path keys) const {
    // Called only for its check; the result is dropped and the raw JSON returned.
    layout.vec(keys);
    return layout.at(keys);
}

std::shared_ptr<const bp::AnimatorController> LayoutData::animator(Path keys) const {
    // The parser takes text, so the object is written out again; the second argument tells its
    // messages which document and key they concern.
    auto machine = bp::AnimatorController::parse(layout.object(keys).dump(), layout.name() + ": " + bp::PathText(keys));
    if (!machine) layout.fail(keys, "is not an animator's state machine (the reason is in the log)");
    return machine;
}

bp::Color LayoutData::color(Path keys) const {
    const Json& rgb = layout.array(keys);
    // The unsigned test turns away negative numbers and fractions.
    if (rgb.size() != 3 || !rgb[0].is_number_unsigned() || !rgb[1].is_number_unsigned() || !rgb[2].is_number_unsigned())
        layout.fail(keys, "is not three bytes [r, g, b]");
    return bp::Color::fromBytes(rgb[0].get<std::uint8_t>(), rgb[1].get<std::uint8_t>(), rgb[2].get<std::uint8_t>());
}

std::vector<float> LayoutData::rateList(const char* key) const {
    std::vector<float> out;
    const Json& list = rates.array({key});
    for (std::size_t i = 0; i < list.size(); ++i) {
        // One bad entry fails the whole list; skipping it would shift later rates onto the wrong
        // products.
        if (!list[i].is_number()) rates.fail({key}, "holds a value that is not a number");
        out.push_back(list[i].get<float>());
    }
    return out;
}

}  // namespace layouts
