/*
 * Builds the song list view from the data/songselect layout and wires it around one MusicManager.
 * The manager's object also carries the song clips, the loader of the play scene and the opener of
 * the cover popup, while the list, tabs and bars give the manager references to the widgets it
 * works on. Song buttons are not made here: the manager receives a template and the scroll content
 * to put them in. BuildCoverPopup must run before BuildBottom, because the jacket button uses the
 * JacketClick it adds. Listeners hold a bp::Ref and test it before use.
 */
#include "layouts/HomeMusicView.h"

#include <string>

#include "game/audio/ButtonSE.h"
#include "game/audio/HomeBgmManager.h"
#include "game/home/SwichView.h"
#include "game/scenes/LoadSceneScript.h"
#include "game/scenes/SceneNames.h"
#include "game/settings/LanguageManager.h"
#include "game/songs/JacketClick.h"
#include "game/songs/JacketCover.h"
#include "game/songs/LockedTab.h"
#include "game/songs/MusicData.h"
#include "game/songs/MusicListJsonConvert.h"
#include "game/songs/MusicManager.h"
#include "game/songs/SwitchDifficulty.h"
#include "game/state/ResourcePaths.h"
#include "game/widgets/Pauser.h"
#include "game/widgets/PopUpButton.h"
#include "game/widgets/Popup.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/SceneData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace layouts {
namespace {

using Difficulty = MusicNum::MusicNumber::Difficulty;

// A button that makes the press sound (the popup-closing one for a closer).
bp::Button& SoundingButton(const char* name, bp::Object& parent, const Json& box, SpritePtr sprite,
                           bool closesPopup = false) {
    // The sound listener is added here, ahead of the ones the callers add for the button's real
    // work.
    bp::Button& button = AddButton(name, parent, box, std::move(sprite), nullptr);
    auto& sound = button.object().add<ButtonSE>();
    sound.popupDown = closesPopup;
    button.onClick.add([ref = bp::Ref<ButtonSE>(&sound)] {
        if (ref) ref->StringSE();
    });
    return button;
}

// One song button; its children by index are the cover, the title plate, the
// five stars, the clear mark and the frame hidden while chosen.
bp::Template SongButtonTemplate(const LayoutData& data, float top, float step) {
    // The lambda captures the layout data by value. The manager keeps the template after
    // BuildMusicView has returned and its local data is gone, so a captured reference would
    // dangle.
    return bp::Template("MusicBtn", [data, top, step](bp::Object* parent) -> bp::Object& {
        // Counted before the new button joins the parent, so the first button gets index 0. The
        // count takes in whatever the parent holds, so the content should have no children but
        // song buttons.
        const std::size_t index = parent ? parent->children().size() : 0;
        const bp::Vec2 size = data.vec({"songButton", "size"});
        auto& rect = bp::Object::create("MusicBtn", parent).add<bp::RectTransform>();
        // Anchored and pivoted at the top center, so a negative y moves the button down from the
        // content's top edge. With a top of 20 and a step of 100, the third button (index 2) sits
        // at -220.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
        rect.sizeDelta = size;
        rect.setAnchoredPosition({0, -(top + step * static_cast<float>(index))});
        // Each new button stretches the content to fit, leaving the top margin at both ends. For a
        // top of 20, a step of 100 and three buttons, the height is 2 * 20 + 100 * 3 = 340.
        if (auto* content = parent ? parent->get<bp::RectTransform>() : nullptr)
            content->sizeDelta.y = 2 * top + step * static_cast<float>(index + 1);
        bp::Object& button = rect.object();
        auto& face = button.add<bp::Image>();
        face.sprite = data.sprite({"ui", "panels", "songButton"});
        button.add<bp::Button>();

        // From here the order of creation sets the child indices listed above, so a child added in
        // between or moved would shift the ones after it.
        AddImage("Cover", button, data.box({"songButton", "cover"}), nullptr);
        // The song's title plate, which follows a change of language.
        bp::Image& namePanel = AddImage("NamePanel", button, data.box({"songButton", "namePanel"}), nullptr);
        SceneLanguage().images.push_back(&namePanel);
        bp::Object& stars = Place("Stars", button, data.box({"songButton", "stars"}));
        const bp::Vec2 first = data.vec({"songButton", "star", "first"});
        const float starStep = data.number({"songButton", "star", "step"});
        // The stars start black, spaced evenly from the first center. With a first x of 10 and a
        // step of 30 they stand at 10, 40, 70, 100 and 130.
        for (int j = 0; j < 5; ++j)
            AddImage("Star", stars,
                     {{"center", {first.x + starStep * static_cast<float>(j), first.y}},
                      {"size", data.pair({"songButton", "star", "size"})}},
                     data.sprite({"ui", "starBlack"}));
        AddImage("ClearMark", button, data.box({"songButton", "clearMark"}), data.sprite({"ui", "clearMark"}));
        bp::Image& frame = StretchedImage("Frame", button, data.sprite({"ui", "tile", "unSelected"}));
        frame.color = bp::Color::white().withAlpha(data.number({"songButton", "frameAlpha"}));
        // The frame covers the whole button, so it must let presses through to the button below
        // it.
        frame.raycastTarget = false;
        return button;
    });
}

// The list keeps a fixed width and stretches with its parent's height, less the two bars. In a
// parent 1000 high with a bottom bar of 150 and a top bar of 100, it spans 150 to 900.
bp::Object& BuildSongList(bp::Object& view, const LayoutData& data, MusicManager& manager) {
    const float width = data.number({"list", "width"});
    auto& scrollRect = bp::Object::create("SongList", &view).add<bp::RectTransform>();
    scrollRect.anchorMin = {0.5f, 0};
    scrollRect.anchorMax = {0.5f, 1};
    scrollRect.setOffsetMin({-width / 2, data.vec({"bottom", "size"}).y});
    scrollRect.setOffsetMax({width / 2, -data.vec({"top", "size"}).y});
    bp::Object& list = scrollRect.object();
    auto& scroll = list.add<bp::ScrollRect>();
    scroll.horizontal = false;
    list.add<Pauser>();

    auto& content = bp::Object::create("Content", &list).add<bp::RectTransform>();
    // The content hangs from the top edge across the full width and starts with no height. Both
    // anchors share the same y, so sizeDelta.y is its height, which the song button template sets.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    content.setAnchoredPosition({0, 0});
    scroll.content = &content;
    // The content and the template belong together: the template sizes its parent, so buttons made
    // under another object would leave this scroll area without height.
    manager.ScrollContent = content.object().ref();
    manager.MusicBtnTemplate = SongButtonTemplate(data, data.number({"list", "top"}), data.number({"list", "step"}));
    return list;
}

// Builds one hidden hint panel first, then the three tabs, whose locks all share that hint.
void BuildTabs(bp::Object& top, const LayoutData& data, MusicManager& manager) {
    bp::Image& hintPanel =
        AddImage("UnlockHint", top, data.box({"tabs", "unlockHint"}), data.sprite({"ui", "panels", "popup"}));
    hintPanel.preserveAspect = false;
    // The hint and its caption take no touches, so while shown they don't block what lies under
    // them.
    hintPanel.raycastTarget = false;
    AddImage("Caption", hintPanel.object(), data.box({"tabs", "unlockHint", "caption"}), data.caption("unlockHint"))
        .raycastTarget = false;
    bp::Object& hint = hintPanel.object();
    hint.setActive(false);
    manager.NormalColor = data.color({"tabs", "normalColor"});
    manager.SelectedColor = data.color({"tabs", "selectedColor"});
    // Each row ties a tab's name to its difficulty and to the manager field that keeps its button.
    // The name is also the key for the tab's box, sprite and caption, so renaming one means
    // changing the data too.
    const struct {
        const char* name;
        Difficulty difficulty;
        bp::Ref<bp::Button> MusicManager::*field;
    } tabs[] = {{"easy", MusicNum::MusicNumber::easy, &MusicManager::EasyButoon},
                {"normal", MusicNum::MusicNumber::normal, &MusicManager::NormalButton},
                {"hard", MusicNum::MusicNumber::hard, &MusicManager::HardButton}};
    for (const auto& tab : tabs) {
        bp::Button& button = SoundingButton(tab.name, top, data.box({"tabs", tab.name}),
                                            data.sprite({"ui", "difficultyTabs", tab.name}));
        button.object().get<bp::Image>()->preserveAspect = false;
        AddImage("Caption", button.object(), data.box({"tabs", "caption"}), data.caption(tab.name));
        manager.*tab.field = &button;
        // The switcher needs the manager, its difficulty and its button set before a press can
        // reach OnClick().
        auto& switcher = button.object().add<SwitchDifficulty>();
        switcher.MusicManager = &manager;
        switcher.Difficulty = tab.difficulty;
        switcher.btn = &button;
        button.onClick.add([ref = bp::Ref<SwitchDifficulty>(&switcher)] {
            if (ref) ref->OnClick();
        });
        auto& lock = button.object().add<LockedTab>();
        lock.btn = &button;
        // A clear cover over the tab while locked: a tap on it says what unlocks the tab.
        bp::Image& cover = StretchedImage("Lock", button.object(), nullptr);
        cover.color = bp::Color::white().withAlpha(0);
        // The icon is a child of the cover, so showing or hiding lockMark takes both along. The
        // cover has a button of its own, which keeps a tap on a locked tab from reaching the tab's
        // listeners.
        AddImage("LockIcon", cover.object(), data.box({"tabs", "lock"}), data.sprite({"ui", "tile", "rock"}));
        cover.object().add<bp::Button>().onClick.add([ref = bp::Ref<LockedTab>(&lock)] {
            if (ref) ref->ShowHint();
        });
        lock.lockMark = cover.object().ref();
        lock.hint = hint.ref();
        lock.hintSeconds = data.number({"tabs", "unlockHint", "seconds"});
    }
}

// The enlarged cover over a dim screen; returns the popup's opener.
PopUpButton& BuildCoverPopup(bp::Object& view, const LayoutData& data, bp::Object& managerObject,
                             MusicManager& manager) {
    // The popup's own objects go under the view, but the opener and the JacketClick are added to
    // the manager's object, where BuildMusicView looks the latter up.
    bp::Object& root = bp::Object::create("CoverPopup", &view);
    root.add<bp::RectTransform>().stretch();
    auto& popup = root.add<Popup>();
    bp::Image& dim = StretchedImage("Dim", root, data.sprite({"ui", "dim"}));
    // The dim starts clear and inactive. Popup gets it twice, under names differing only in case:
    // Panel is the object and panel is its image.
    dim.color = dim.color.withAlpha(0);
    dim.raycastTarget = false;
    dim.object().setActive(false);
    popup.Panel = dim.object().ref();
    popup.panel = &dim;

    // Only the panel is fitted into the safe area. The dim hangs from the root, so it also covers
    // the screen's edges outside that area.
    bp::Object& frame = FittedFrame("Frame", SafeArea(root), data.vec({"coverPopup", "frame", "size"}), 0.5f);
    bp::Image& panel =
        AddImage("Panel", frame, data.box({"coverPopup", "panel"}), data.sprite({"ui", "panels", "popup"}));
    panel.preserveAspect = false;
    // The panel takes touches itself, so a press beside the cover does not fall through to the
    // list.
    panel.raycastTarget = true;
    auto& animator = panel.object().add<bp::Animator>();
    animator.setController(data.animator({"animators", "coverPopup"}));
    manager.JacketExspansionImage = &AddImage("Cover", panel.object(), data.box({"coverPopup", "cover"}), nullptr);
    panel.object().setActive(false);

    auto& opener = managerObject.add<PopUpButton>();
    opener.popupPnel = panel.object().ref();
    opener.popup = &popup;
    auto& jacketClick = managerObject.add<JacketClick>();
    // Closing calls OnClick() on the same JacketClick that the jacket in the bottom bar uses, so a
    // change to that method affects both ways.
    bp::Button& close = SoundingButton("Close", panel.object(), data.box({"coverPopup", "close"}),
                                       data.sprite({"ui", "icons", "close"}), true);
    close.onClick.add([ref = bp::Ref<JacketClick>(&jacketClick)] {
        if (ref) ref->OnClick();
    });
    return opener;
}

void BuildBottom(bp::Object& bottom, const LayoutData& data, MusicManager& manager, JacketClick& jacketClick) {
    bp::Button& jacket = SoundingButton("Jacket", bottom, data.box({"jacket"}), nullptr);
    // The jacket starts clear and can't be pressed, as it has no cover picture yet. JacketCover is
    // given the image and the button along with the manager.
    jacket.object().get<bp::Image>()->color = bp::Color::white().withAlpha(0);
    jacket.setInteractable(false);
    auto& cover = jacket.object().add<JacketCover>();
    cover.MusicManager = &manager;
    cover.cover = jacket.object().get<bp::Image>();
    cover.button = &jacket;
    jacket.onClick.add([ref = bp::Ref<JacketClick>(&jacketClick)] {
        if (ref) ref->OnClick();
    });

    // Made with plain AddButton, so unlike the other buttons of the bars it gets no press sound
    // here; its one listener goes straight to the manager.
    bp::Button& decision =
        AddButton("Decision", bottom, data.box({"decision"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    decision.object().get<bp::Image>()->preserveAspect = false;
    AddButtonCaption(decision, data.pair({"decisionCaption", "size"}), data.caption("decision"));
    decision.onClick.add([ref = bp::Ref<MusicManager>(&manager)] {
        if (ref) ref->OnClickDecision();
    });
    manager.DecisionBtn = &decision;
}

void BuildTop(bp::Object& top, const LayoutData& data, MusicManager& manager, HomeViewManager& views) {
    bp::Button& back = SoundingButton("Back", top, data.box({"back"}), data.sprite({"ui", "icons", "back"}));
    auto& switcher = back.object().add<SwichView>();
    switcher.HomeViewManager = &views;
    switcher.NextView = HomeViewManager::ClothView;
    // The home scene builds its music before this view, which is why the search works. If nothing
    // is found, the error is logged, the view is still built and going back skips the music
    // switch.
    HomeBGM* homeMusic = bp::Engine::current().findOfType<HomeBGM>();
    if (!homeMusic) bp::Log::error("the song list is built before the home music: leaving it keeps the song playing");
    back.onClick.add([ref = bp::Ref<SwichView>(&switcher), music = bp::Ref<MusicManager>(&manager),
                      bgm = bp::Ref<HomeBGM>(homeMusic)] {
        // The view changes first and the music after it. The switch back needs both the switcher
        // and the manager, while the music depends only on its own reference.
        if (ref && music) ref->OnClickBackHome(*music);
        if (bgm) bgm->SwitchHomeView();
    });
    AddImage("Title", top, data.box({"title"}), data.caption("selectSong"));
    BuildTabs(top, data, manager);
}

}  // namespace

// The manager is created before the list and the bars because each of them stores pointers to it
// or in it. The view is hidden last, once its parts are in place.
bp::Object& BuildMusicView(bp::Object& canvas, HomeViewManager& views) {
    const auto data = LayoutData::Read("data/songselect");
    bp::Object& view = bp::Object::create("MusicView", &canvas);
    view.add<bp::RectTransform>().stretch();
    bp::Image& background = StretchedImage("Background", view, nullptr);
    background.color = data.color({"background"});

    bp::Object::create("MusicJsonReader", &view).add<MusicListJsonConvert>();
    bp::Object& managerObject = bp::Object::create("MusicManager", &view);
    auto& manager = managerObject.add<MusicManager>();
    managerObject.add<ButtonSE>();
    auto& clips = managerObject.add<MusicData>();
    // The clips are stored as path strings, the music folder followed by the name, in the order of
    // the Musics list in the audio data.
    for (const std::string& name : data.audio.texts({"Musics"}))
        clips.Musics.push_back(std::string(Common::SystemConst::BGM_PATH) + name);
    auto& toPlay = managerObject.add<LoadSceneScript>();
    toPlay.sceneName = SceneNames::Playgame;
    manager.LoadSceneScript = &toPlay;
    manager.MusicData = &clips;
    manager.HomeBgmManager = bp::Engine::current().findOfType<HomeBgmManager>();
    manager.LightStar = data.sprite({"ui", "starLight"});
    manager.BlackStar = data.sprite({"ui", "starBlack"});

    // The list runs between the top and bottom bars, all in the safe area,
    // and narrows with them.
    bp::Object& safe = SafeArea(view);
    BuildSongList(FittedFrame("ListFrame", safe, {data.number({"list", "width"}), 0}, 0.5f), data, manager);
    bp::Object& top = FittedFrame("Top", safe, data.vec({"top", "size"}), 1);
    bp::Object& bottom = FittedFrame("Bottom", safe, data.vec({"bottom", "size"}), 0);
    // Created after the safe area that holds the list and the bars, so the popup is a later
    // sibling and draws over them, even though the bars are filled afterwards.
    PopUpButton& opener = BuildCoverPopup(view, data, managerObject, manager);
    BuildTop(top, data, manager, views);
    BuildBottom(bottom, data, manager, *opener.object().get<JacketClick>());
    view.setActive(false);
    return view;
}

}  // namespace layouts
