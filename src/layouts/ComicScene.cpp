/*
 * Builds the comic screen from the data/comics layout and registers the builder under
 * SceneNames::Comic. BuildComic creates one ComicManager, and the helpers hand it the scroll view,
 * the panel, speech and month images and the voice buttons' sounds, so it is the state that the
 * paging and the month buttons share. The popup is built before the month buttons because each of
 * them keeps its toggle. Presses go through listeners that hold a bp::Ref to their component and
 * test it before calling.
 */
#include "layouts/ComicScene.h"

#include <string>

#include "game/audio/ButtonSE.h"
#include "game/comics/ComicBtn.h"
#include "game/comics/ComicManager.h"
#include "game/comics/TransComic.h"
#include "game/scenes/LoadSceneScript.h"
#include "game/scenes/SceneNames.h"
#include "game/settings/LanguageManager.h"
#include "game/shop/HouseManager.h"
#include "game/state/CommonManager.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/PopupPanel.h"
#include "layouts/SceneData.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace layouts {
namespace {

// Gives computed positions the same center and size form as the boxes read from the layout data.
// The center is measured from the parent's lower left corner, with y growing upwards.
Json Box(const Json& center, const Json& size) { return {{"center", center}, {"size", size}}; }

// The house she lives in, as at home (the first house before the game state exists).
SpritePtr HomeBackdrop() {
    const auto* state = CommonManager::Instance();
    const auto house = state ? state->HouseSelectedFlag : HouseFlag::HousePurchased::corrugatedboardA;
    return bp::Resources::load<bp::Sprite>(std::string(HouseManager::HOME_PATH) +
                                           HouseFlag::HousePurchased::ToString(house));
}

// A button that makes the press sound, then runs its action.
template <class Action>
bp::Button& SoundButton(bp::Button& button, Action action) {
    auto& sound = button.object().add<ButtonSE>();
    // The listener keeps its own copy of the action, so callers may pass a temporary lambda. The
    // sound comes first, because the action may leave the scene.
    button.onClick.add([sound = bp::Ref<ButtonSE>(&sound), action] {
        if (sound) sound->StringSE();
        action();
    });
    return button;
}

// The popup's scroll view: the four panels one under another, each with its
// voice button beside it.
void BuildPanels(bp::Object& sheet, const LayoutData& data, ComicManager& comics) {
    // Fills the manager's lists in panel order: entry k of ComicImages, LineImages and buttonSEs
    // belongs to the same panel. Keep the three push_back calls in the one loop, or the lists fall
    // out of step.
    const Json& scrollBox = data.box({"popup", "scroll"});
    bp::Object& view = Place("ComicScroller", sheet, scrollBox);
    auto& viewImage = view.add<bp::Image>();
    // Zero alpha keeps the view's own image from showing behind the panels.
    viewImage.color = bp::Color::white().withAlpha(0);
    auto& scroller = view.add<bp::ScrollRect>();
    scroller.horizontal = false;
    scroller.movementType = bp::ScrollRect::MovementType::Clamped;
    comics.ComicScroller = &scroller;

    const bp::Vec2 viewSize = VecAt(scrollBox["size"]);
    const float step = data.number({"popup", "panel", "step"});
    // One step per panel plus a gap left under the last one. With a step of 100, a gap of 20 and
    // four panels, the content is 420 high.
    const float height = step * ComicManager::KOMA_NUM + data.number({"popup", "panel", "gap"});
    // The center is set so that the content's top edge meets the view's top edge. A view 300 high
    // with content 420 high gives a center of 300 - 210 = 90, so the content spans -120 to 300 and
    // its lower part starts out of sight.
    bp::Object& content = Place("Content", view, Box({viewSize.x / 2, viewSize.y - height / 2}, {viewSize.x, height}));
    scroller.content = content.get<bp::RectTransform>();
    scroller.viewport = view.get<bp::RectTransform>();

    const Json& panelSize = data.pair({"popup", "panel", "size"});
    const Json& voiceSize = data.pair({"popup", "voice", "size"});
    const float panelX = data.number({"popup", "panel", "x"});
    const float voiceX = data.number({"popup", "voice", "x"});
    for (int k = 0; k < ComicManager::KOMA_NUM; ++k) {
        // Panels run downwards from the top edge, each centered in its step. For a height of 420
        // and a step of 100 the centers are 370, 270, 170 and 70.
        const float y = height - step * (k + 0.5f);
        bp::Image& panel =
            AddImage(("Koma" + std::to_string(k + 1)).c_str(), content, Box({panelX, y}, panelSize), nullptr);
        comics.ComicImages.push_back(&panel);
        // The speech lies over the whole panel; it follows a change of language once shown.
        const bp::Vec2 size = VecAt(panelSize);
        bp::Image& speech = AddImage("Line", panel.object(), Box({size.x / 2, size.y / 2}, panelSize), nullptr);
        SceneLanguage().images.push_back(&speech);
        comics.LineImages.push_back(&speech);
        bp::Button& voice =
            AddButton("Voice", content, Box({voiceX, y}, voiceSize), data.sprite({"ui", "icons", "play"}), nullptr);
        AddImage("VoiceCaption", content,
                 Box({voiceX, y + data.number({"popup", "voice", "captionY"})},
                     data.pair({"popup", "voice", "captionSize"})),
                 data.caption("voice"));
        // The voice button plays through Click() on its own ButtonSE, not through the StringSE()
        // press sound of the other buttons here.
        auto& line = voice.object().add<ButtonSE>();
        voice.onClick.add([line = bp::Ref<ButtonSE>(&line)] {
            if (line) line->Click();
        });
        comics.buttonSEs.push_back(&line);
    }
}

// Returns the popup's toggle, which BuildMonths gives to the month buttons as their way to open
// it.
PopUpButton& BuildComicPopup(bp::Object& canvas, const LayoutData& data, ComicManager& comics) {
    PopupPanel popup =
        AddPopupPanel("ComicPopup", canvas, data, data.box({"popup", "sheet"}), data.animator({"popupAnimator"}));
    BuildPanels(popup.sheet, data, comics);
    bp::Image& month = AddImage("Month", popup.sheet, data.box({"popup", "month"}), nullptr);
    SceneLanguage().images.push_back(&month);
    comics.MonthTitle = &month;
    // One TransComic on the sheet serves both paging buttons, and it works on the same
    // ComicManager whose images BuildPanels has just filled.
    auto& paging = popup.sheet.add<TransComic>();
    paging.ComicManager = &comics;
    const Json& captionSize = data.pair({"popup", "buttonCaption", "size"});
    bp::Button& back =
        AddButton("Back", popup.sheet, data.box({"popup", "back"}), data.sprite({"ui", "buttons", "blue"}), nullptr);
    AddButtonCaption(back, captionSize, data.caption("prev"));
    SoundButton(back, [ref = bp::Ref<TransComic>(&paging)] {
        if (ref) ref->OnClickBack();
    });
    bp::Button& next =
        AddButton("Next", popup.sheet, data.box({"popup", "next"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    AddButtonCaption(next, captionSize, data.caption("next"));
    SoundButton(next, [ref = bp::Ref<TransComic>(&paging)] {
        if (ref) ref->OnClickNext();
    });
    AddCloseButton(popup, data, data.box({"popup", "close"}));
    return popup.toggle;
}

void BuildMonths(bp::Object& canvas, const LayoutData& data, ComicManager& comics, PopUpButton& popup) {
    const Json& columns = data.layout.array({"months", "columns"});
    // The column count is a divisor below, so an empty list has to be reported before the loop.
    if (columns.empty()) data.layout.fail({"months", "columns"}, "is empty");
    const float top = data.number({"months", "top"});
    const float step = data.number({"months", "step"});
    const Json& size = data.pair({"months", "size"});
    for (int month = ComicManager::Jan; month <= ComicManager::Dec; ++month) {
        const int index = month - ComicManager::Jan;
        // Months fill the grid row by row. With three columns, the fifth month has index 4 and
        // lands in column 4 % 3 = 1 and row 4 / 3 = 1, one step below the top.
        const Json& x = columns[index % columns.size()];
        // The division must stay in integers and be cast afterwards; dividing as floats would
        // lower each button within a row by a fraction of a step.
        const float y = top - step * static_cast<float>(index / columns.size());
        const std::string name(ComicManager::Name(ComicManager::ConvertToEnum(month)));
        bp::Button& button =
            AddButton(name.c_str(), canvas, Box({x, y}, size), data.sprite({"ui", "buttons", "yellow"}), nullptr);
        // The caption key is built from the enum's number, so the values from Jan to Dec must
        // match the numbered month captions in the data.
        AddButtonCaption(button, data.pair({"months", "captionSize"}),
                         data.caption(("month" + std::to_string(month)).c_str()));
        auto& opener = button.object().add<ComicBtn>();
        opener.month = ComicManager::ConvertToEnum(month);
        opener.ComicManager = &comics;
        opener.PopUpButton = &popup;
        SoundButton(button, [ref = bp::Ref<ComicBtn>(&opener)] {
            if (ref) ref->OnClick();
        });
    }
}

void BuildComic(bp::Scene&) {
    const auto data = LayoutData::Read("data/comics");
    bp::Object::create("Main Camera").add<bp::Camera>();
    bp::Object& canvas = ScreenCanvas(data.vec({"canvas", "referenceResolution"}));
    StretchedImage("Background", canvas, HomeBackdrop());
    bp::Object& layout = SafeLayout(canvas);
    AddImage("Title", layout, data.box({"title"}), data.caption("comic"));
    bp::Button& home = AddButton("Home", layout, data.box({"home"}), data.sprite({"ui", "icons", "home"}), nullptr);
    auto& toHome = home.object().add<LoadSceneScript>();
    toHome.sceneName = SceneNames::Home;
    SoundButton(home, [ref = bp::Ref<LoadSceneScript>(&toHome)] {
        if (ref) ref->LoadScene();
    });

    // The manager has to exist first, since both the popup and the month buttons keep pointers to
    // it.
    auto& comics = bp::Object::create("ComicManager").add<ComicManager>();
    PopUpButton& popup = BuildComicPopup(canvas, data, comics);
    BuildMonths(layout, data, comics, popup);
    // The popup draws over the month buttons.
    popup.object().setSiblingIndex(canvas.children().size() - 1);
}

}  // namespace

// The list of pictures to decode ahead is left empty, unlike the home scene's, so BuildComic gets
// its sprites as it runs.
void RegisterComicScene(bp::SceneManager& scenes) { scenes.registerScene(SceneNames::Comic, {{}, BuildComic}); }

}  // namespace layouts
