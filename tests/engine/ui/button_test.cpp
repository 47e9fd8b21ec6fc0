/*
 * Tests a button from injected input to its visible results: pointer and key events run through
 * the fixture's frames, then the click count, the state and the image's tint or sprite are
 * checked. Two buttons share a canvas, the one under test and a second one that can take the
 * press, the release or the selection away from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Clock.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"

namespace uitest {
namespace {

// One opaque grey pixel. Each call makes a separate sprite, so the states can be told apart by
// which one is shown.
std::shared_ptr<const bp::Sprite> sprite(std::uint8_t shade) {
    auto texture = std::make_shared<bp::Texture>(1, 1, std::vector<std::uint8_t>{shade, shade, shade, 255});
    return std::make_shared<bp::Sprite>(texture);
}

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        bp::Object& root = canvas();
        img = &image(root, "ok", 100, 100, 200, 100);
        button = &img->object().add<bp::Button>();
        // The five colours all differ, so a tint tells which state it came from.
        button->colors.normalColor = {1, 1, 1, 1};
        button->colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
        button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        button->colors.selectedColor = {0.8f, 0.8f, 0.8f, 1};
        button->colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
        other = &image(root, "cancel", 400, 100, 200, 100);
        other->object().add<bp::Button>();
        button->onClick.add([this] { ++clicks; });
    }

    bp::Image* img = nullptr;
    bp::Button* button = nullptr;
    bp::Image* other = nullptr;
    int clicks = 0;
    // The button covers x 100 to 300 and y 100 to 200, the other one x 400 to 600, so 150, 150
    // hits the first, 450, 150 the second and 800, 800 neither.
    const bp::Vec2 inside{150, 150}, outside{800, 800}, onOther{450, 150};
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOverIt) {
    struct Case {
        const char* name;
        bp::Vec2 pressAt, releaseAt;
        int clicks;
    };
    const Case cases[] = {
        {"tap", inside, inside, 1},
        {"slide within it", inside, {170, 160}, 1},
        {"released outside", inside, outside, 0},
        {"released over another button", inside, onOther, 0},
        {"pressed elsewhere, released over it", outside, inside, 0},
        {"pressed on another button, released over it", onOther, inside, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button, so each starts counting from zero.
        clicks = 0;
        press(c.pressAt);
        moveTo(c.releaseAt);
        release(c.releaseAt);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, HandlersCanBeRemovedEvenWhileTheClickRuns) {
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference. The real id is filled
    // in below, before any click runs.
    bp::Event<>::HandlerId second = 0;
    const auto first = button->onClick.add([&] {
        calls.push_back("first");
        button->onClick.remove(second);
    });
    second = button->onClick.add([&] { calls.push_back("second"); });
    button->onClick.add([&] { calls.push_back("third"); });

    tap(inside);
    // The second handler is skipped although the click was already under way when it was removed,
    // and the third still gets its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    button->onClick.remove(first);
    calls.clear();
    tap(inside);
    EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
}

TEST_F(ButtonTest, ANonInteractableOrDisabledButtonDoesNotClickButStillCoversWhatIsBelow) {
    button->setInteractable(false);
    tap(inside);
    EXPECT_EQ(clicks, 0);
    // The raycast still ends at the button, so a press can't fall through to something behind it.
    EXPECT_EQ(bp::EventSystem::raycast(inside), &button->object());

    button->setInteractable(true);
    // Interactable was restored first, so the disabled component alone holds back this click.
    button->setEnabled(false);
    tap(inside);
    EXPECT_EQ(clicks, 0);

    button->setEnabled(true);
    tap(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintFollowsTheState) {
    using State = bp::Selectable::State;
    EXPECT_EQ(button->currentState(), State::Normal);
    EXPECT_EQ(img->tint(), button->colors.normalColor);

    pointer(inside, false);  // hovering, not held
    EXPECT_EQ(button->currentState(), State::Highlighted);
    EXPECT_EQ(img->tint(), button->colors.highlightedColor);

    press(inside);
    EXPECT_EQ(button->currentState(), State::Pressed);
    EXPECT_EQ(img->tint(), button->colors.pressedColor);

    release(inside);
    // The pointer is still over the button here, so being selected wins over being highlighted.
    // The selection also stays when the pointer leaves.
    EXPECT_EQ(button->currentState(), State::Selected);
    pointer(outside, false);
    EXPECT_EQ(button->currentState(), State::Selected);
    EXPECT_EQ(img->tint(), button->colors.selectedColor);

    tap(onOther);  // selecting another button takes the selection away
    EXPECT_EQ(button->currentState(), State::Normal);

    button->setInteractable(false);
    EXPECT_EQ(button->currentState(), State::Disabled);
    EXPECT_EQ(img->tint(), button->colors.disabledColor);
    // The tint is multiplied with the image's own colour when drawn and doesn't replace it.
    EXPECT_EQ(img->drawnColor(), img->color * button->colors.disabledColor);
}

TEST_F(ButtonTest, TintColoursChangedByTheGameShowOnTheNextFrame) {
    button->colors.normalColor = {0.5f, 0.5f, 0.5f, 1};
    // The colours are plain fields, so a change is picked up by the next frame. A setInteractable
    // call, by contrast, shows at once.
    step();
    EXPECT_EQ(img->tint(), button->colors.normalColor);
}

TEST_F(ButtonTest, SpriteSwapShowsTheStatesSpriteAndTheOwnSpriteWhenNormal) {
    img->sprite = sprite(10);
    button->transition = bp::Selectable::Transition::SpriteSwap;
    button->spriteState.pressedSprite = sprite(20);
    button->spriteState.disabledSprite = sprite(30);
    step();
    EXPECT_EQ(img->activeSprite(), img->sprite);
    press(inside);
    EXPECT_EQ(img->activeSprite(), button->spriteState.pressedSprite);
    release(inside);
    pointer(outside, false);
    EXPECT_EQ(img->activeSprite(), img->sprite);  // no selected sprite: its own
    button->setInteractable(false);
    EXPECT_EQ(img->activeSprite(), button->spriteState.disabledSprite);
    // Swapping sprites leaves the tint white, so the disabled colour set in the fixture doesn't
    // darken the disabled sprite.
    EXPECT_EQ(img->tint(), bp::Color::white());
}

TEST_F(ButtonTest, AShortcutKeyPressesLikeATapAtTheKeysTime) {
    button->shortcutKeys = {bp::Key::Space, bp::Key::J};
    std::vector<double> times;
    button->onClick.add([&] { times.push_back(bp::EventTime::current()); });

    bp::Input::injectKey(bp::Key::J, true, 3.5);
    step();
    EXPECT_EQ(button->currentState(), bp::Selectable::State::Pressed);
    EXPECT_EQ(clicks, 0);
    bp::Input::injectKey(bp::Key::J, true, 3.6, true);  // repeats press nothing
    bp::Input::injectKey(bp::Key::J, false, 3.7);
    step();
    EXPECT_EQ(clicks, 1);
    // The click carries the time of the key's release, not 3.5 from the press, 3.6 from the repeat
    // or the fixture's clock, which starts at 100.
    EXPECT_EQ(times, (std::vector<double>{3.7}));

    // K is not among the shortcuts, so the count stays at 1.
    key(bp::Key::K, true, 4.0);
    key(bp::Key::K, false, 4.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AShortcutKeyIsBlockedByAnOverlayAndByANonInteractableButton) {
    button->shortcutKeys = {bp::Key::Space};
    bp::Object& overlay = canvas("dim", 10);
    // Stretching makes the image fill its canvas, so the zero size it was created with doesn't
    // matter. Sorting order 10 puts it above the button's canvas at 0.
    image(overlay, "dim", 0, 0, 0, 0).object().get<bp::RectTransform>()->stretch();
    key(bp::Key::Space, true, 1);
    key(bp::Key::Space, false, 2);
    EXPECT_EQ(clicks, 0);

    // The overlay goes away first, so that only the button's own flag can block the next key.
    overlay.setActive(false);
    button->setInteractable(false);
    key(bp::Key::Space, true, 3);
    key(bp::Key::Space, false, 4);
    EXPECT_EQ(clicks, 0);

    // With both obstacles gone the same key clicks, which shows that the zeros above came from the
    // blocking and not from a dead shortcut.
    button->setInteractable(true);
    key(bp::Key::Space, true, 5);
    key(bp::Key::Space, false, 6);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
