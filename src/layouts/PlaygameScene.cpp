// The play screen: notes flying to the beat point, the two play buttons, the
// score gauge, signs and combo pop-up, the girl, the result panel, the pause
// root and the tutorial panel.
#include "layouts/PlaygameScene.h"

#include <nlohmann/json.hpp>

#include "game/online/Database.h"
#include "game/play/ChangeSprite.h"
#include "game/play/Changebtn.h"
#include "game/play/NoteController.h"
#include "game/play/PauseManager.h"
#include "game/play/PlayKeys.h"
#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "game/play/ScreenParts.h"
#include "game/play/TimingNotes.h"
#include "game/play/Tutorial.h"
#include "game/state/ClothPurchased.h"
#include "game/state/MoneyScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace layouts {
namespace {

using SpritePtr = std::shared_ptr<const bp::Sprite>;

nlohmann::json ReadData(const char* path) {
    auto text = bp::Resources::loadText(path);
    if (!text) {
        bp::Log::error(std::string("missing layout data ") + path);
        return nlohmann::json::object();
    }
    return nlohmann::json::parse(*text, nullptr, false);
}

// The value under a path of keys; null where any step is missing.
const nlohmann::json& At(const nlohmann::json& data, std::initializer_list<const char*> keys) {
    static const nlohmann::json none;
    const nlohmann::json* at = &data;
    for (const char* key : keys) {
        if (!at->is_object() || !at->contains(key)) return none;
        at = &(*at)[key];
    }
    return *at;
}

std::vector<SpritePtr> LoadSprites(const nlohmann::json& paths) {
    std::vector<SpritePtr> out;
    if (paths.is_array())
        for (const auto& path : paths)
            out.push_back(path.is_string() ? bp::Resources::load<bp::Sprite>(path.get<std::string>()) : nullptr);
    return out;
}

SpritePtr LoadSprite(const nlohmann::json& path) {
    return path.is_string() ? bp::Resources::load<bp::Sprite>(path.get<std::string>()) : nullptr;
}

std::vector<float> Rates(const nlohmann::json& rates, const char* key) {
    std::vector<float> out;
    for (const auto& r : At(rates, {key}))
        if (r.is_number()) out.push_back(r.get<float>());
    return out;
}

bp::Object& Make(const char* name, bp::Object* parent, bp::Vec2 at = {}) {
    bp::Object& o = bp::Object::create(name, parent);
    o.transform.position = at;
    return o;
}

bp::Template NoteTemplate(const char* tag) {
    return bp::Template(tag, [tag](bp::Object* parent) -> bp::Object& {
        bp::Object& note = bp::Object::create(tag, parent);
        note.tag = tag;
        note.add<bp::SpriteRenderer>().sortingOrder = 2;
        note.add<NoteController>();
        return note;
    });
}

bp::Template EffectTemplate(const char* name) {
    return bp::Template(name, [name](bp::Object* parent) -> bp::Object& {
        bp::Object& effect = bp::Object::create(name, parent);
        effect.add<Effect>();
        return effect;
    });
}

void BuildPlaygame(bp::Scene&) {
    const auto rates = ReadData("data/rates");
    const auto sprites = ReadData("data/sprites");

    bp::Object& pauseRoot = Make("PauseRoot", nullptr);
    auto& pauser = pauseRoot.add<PauseManager>();
    bp::Object& beatPoint = Make("BeatPoint", &pauseRoot, {0, -2});
    beatPoint.add<bp::SpriteRenderer>().sprite = LoadSprite(At(sprites, {"beatPoint"}));
    beatPoint.add<ParamAnimator>();
    bp::Object& notesBox = Make("NotesBox", &pauseRoot);
    bp::Object& girl = Make("Girl", &pauseRoot, {0, -2});
    girl.add<bp::SpriteRenderer>();
    auto& stay = girl.add<ParamAnimator>();
    auto& outfit = girl.add<ChangeSprite>();
    outfit.cloth = girl.get<bp::SpriteRenderer>();
    outfit.model = LoadSprites(At(sprites, {"character", "outfits"}));

    bp::Object& ok = Make("OK", &pauseRoot, {-2, 1});
    ok.add<Picture>().sprite = LoadSprite(At(sprites, {"play", "signOK"}));
    bp::Object& ng = Make("NG", &pauseRoot, {2, 1});
    ng.add<Picture>().sprite = LoadSprite(At(sprites, {"play", "signNG"}));
    bp::Object& comboPopup = Make("ComboText", &pauseRoot, {0, 3});
    auto& comboText = comboPopup.add<bp::Text>();
    bp::Object& startAnimation = Make("StartAnimation", &pauseRoot);
    ok.setActive(false);
    ng.setActive(false);

    bp::Object& noteButton = Make("NoteButton", &pauseRoot, {-2.5f, -6});
    noteButton.add<Picture>().sprite = LoadSprite(At(sprites, {"playButtons", "note", "normal"}));
    bp::Object& ojamaButton = Make("OjamaButton", &pauseRoot, {2.5f, -6});
    auto& ojamaLook = ojamaButton.add<Changebtn>();
    ojamaLook.ojamaBtn = &ojamaButton.add<Picture>();

    bp::Object& jacket = Make("Jacket", nullptr, {-3, 6});
    auto& jacketImage = jacket.add<Picture>();
    bp::Object& gauge = Make("Gauge", nullptr, {1, 6});
    auto& gaugeFill = gauge.add<Picture>();
    gaugeFill.sprite = LoadSprite(At(sprites, {"play", "gaugeFill"}));

    bp::Object& result = Make("Result", nullptr);
    auto& resultDisplay = result.add<Resultdisplay>();
    bp::Object& dim = Make("ResultBG", &result);
    resultDisplay.BG = &dim.add<Picture>();
    resultDisplay.BG->color = bp::Color::black().withAlpha(0);
    bp::Object& panel = Make("GameClear", &result);
    panel.add<Picture>().sprite = LoadSprite(At(sprites, {"play", "resultPanel"}));
    resultDisplay.GameClear = panel.ref();
    resultDisplay.gameClear = &panel.add<ParamAnimator>();
    auto text = [&](const char* name, bp::Vec2 at) -> bp::Text* { return &Make(name, &panel, at).add<bp::Text>(); };

    bp::Object& wallet = Make("MoneyScript", nullptr);
    auto& money = wallet.add<MoneyScript>();

    bp::Object& controller = Make("PlayManager", nullptr);
    auto& play = controller.add<PlayManager>();
    controller.add<Database>();
    play.notes = NoteTemplate("note");
    play.ojamas = NoteTemplate("ojama");
    play.timingnotes = bp::Template("timingnote", [](bp::Object* parent) -> bp::Object& {
        bp::Object& marker = bp::Object::create("timingnote", parent);
        marker.add<bp::SpriteRenderer>().color = bp::Color::white().withAlpha(0.5f);
        marker.add<TimingNotes>();
        return marker;
    });
    play.kirakira = EffectTemplate("kirakira");
    play.note_kirakira = EffectTemplate("note_kirakira");
    play.smoke = EffectTemplate("smoke");
    play.notesBox = notesBox.ref();
    play.n_sprite = LoadSprites(At(sprites, {"notes", "normal"}));
    for (const char* look : ClothFlag::ClothPurchased::Names) {
        auto pair = LoadSprites(At(sprites, {"notes", "ojama", look}));
        pair.resize(2);
        play.o_sprite.insert(play.o_sprite.end(), pair.begin(), pair.end());
        ojamaLook.btn.push_back(LoadSprite(At(sprites, {"playButtons", "ojama", look, "normal"})));
        ojamaLook.btn.push_back(LoadSprite(At(sprites, {"playButtons", "ojama", look, "pressed"})));
    }
    play.BeatPoint = beatPoint.ref();
    play.JacketImage = &jacketImage;
    play.notebtn = noteButton.ref();
    play.ojamabtn = ojamaButton.ref();
    play.stay = &stay;
    play.StartAnimationObj = startAnimation.ref();
    play.ComboTextObj = comboPopup.ref();
    play.comboText = &comboText;
    play.Gage = &gaugeFill;
    play.OK = ok.ref();
    play.NG = ng.ref();
    play.Success = text("Success", {0, 2});
    play.Failure = text("Failure", {0, 1});
    play.Avoid = text("Avoid", {0, 0});
    play.maxCombo = text("maxCombo", {0, -1});
    play.Coin = text("Coin", {0, -2});
    play.RD = &resultDisplay;
    play.ms = &money;
    play.Pause = &pauser;
    play.clothRate = Rates(rates, "clothRate");
    play.backgroundRate = Rates(rates, "backgroundRate");

    bp::Object& keys = Make("PlayKeys", nullptr);
    keys.add<PlayKeys>().play = &play;

    bp::Object& tutorialPanel = Make("TutorialPanel", nullptr);
    auto& tutorial = tutorialPanel.add<Tutorial>();
    tutorial.playmanager = controller.ref();
    tutorial.JacketImage = &jacketImage;
}

}  // namespace

void RegisterPlaygameScene(bp::SceneManager& scenes) { scenes.registerScene("Playgame", {{}, BuildPlaygame}); }

}  // namespace layouts
