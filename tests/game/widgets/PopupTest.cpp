/*
 * Checks how a popup button opens and closes a panel while the screen behind it dims and the stage
 * pauses. The fixture wires the button to the popup and the panel, and the popup to its dim image,
 * and the tests call the widgets directly and advance frames with step(). Pausing is read from the
 * enabled flag of an empty behaviour that sits beside the pause point. Effects due within the call
 * are checked before the next step(), and effects that need a frame after it.
 */
#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "game/widgets/Pauser.h"
#include "game/widgets/PopUpButton.h"
#include "game/widgets/Popup.h"
#include "platform/anim/Animator.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"

namespace {

class Ticker : public bp::Behaviour {};

// A screen with its dim screen, one popup panel with an animator that plays
// no clip, its button, and a pause point.
class PopupTest : public gametest::GameTest {
protected:
    PopupTest() {
        // The target list is shared by the whole program, so it is emptied here and again in the
        // destructor; otherwise objects of one test's scene would still be listed in the next.
        Pauser::targets.clear();
        engine->build([&] {
            bp::Object& dim = bp::Object::create("Dim");
            dimImage = &dim.add<bp::Image>();
            dimImage->color = bp::Color::black().withAlpha(0);
            dimImage->raycastTarget = false;
            bp::Object& screen = bp::Object::create("Screen");
            popup = &screen.add<Popup>();
            popup->Panel = &dim;
            popup->panel = dimImage;
            panel = &bp::Object::create("BuyPanel");
            panel->add<bp::Animator>();
            panel->setActive(false);
            button = &bp::Object::create("BuyButton").add<PopUpButton>();
            button->popupPnel = panel;
            button->popup = popup;
            bp::Object& stage = bp::Object::create("Stage");
            stage.add<Pauser>();
            stageTicker = &stage.add<Ticker>();
        });
        step();
    }
    ~PopupTest() override { Pauser::targets.clear(); }
    bool DimShown() const { return popup->Panel->activeSelf(); }

    bp::Image* dimImage;
    Popup* popup;
    bp::Object* panel;
    PopUpButton* button;
    Ticker* stageTicker;
};

TEST_F(PopupTest, OpeningShowsThePanelPausesAtOnceAndDimsToSevenTenths) {
    EXPECT_FALSE(DimShown());
    button->PopUpActive();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(DimShown());
    EXPECT_TRUE(dimImage->raycastTarget);
    EXPECT_FALSE(stageTicker->enabled());
    float lastBelow = 0;
    // Alpha grows by 1/60 a frame: 41 frames give 0.6833 and the 42nd reaches 0.7. The 60-frame
    // cap ends the loop if the fade stalls.
    for (int frame = 1; frame <= 60 && popup->alpha < 0.7f; ++frame) {
        step();
        if (popup->alpha < 0.7f) {
            EXPECT_NEAR(popup->alpha, frame / 60.0f, 1e-4);
            EXPECT_FLOAT_EQ(dimImage->color.a, popup->alpha);
            lastBelow = popup->alpha;
        }
    }
    EXPECT_FLOAT_EQ(popup->alpha, 0.7f);
    // The frame that reaches 0.7 leaves the image alone, so its colour keeps the last alpha below
    // the target.
    EXPECT_FLOAT_EQ(dimImage->color.a, lastBelow);
    EXPECT_LT(lastBelow, 0.7f);
    EXPECT_GT(lastBelow, 0.68f);
}

TEST_F(PopupTest, ClosingResumesAtOnceAndHidesWhenThePanelPlaysNoClosingClip) {
    button->PopUpActive();
    // Fifty frames outlast the 42-frame fade, so the close starts from a finished opening.
    step(50);
    button->PopUpActive();
    EXPECT_TRUE(stageTicker->enabled());
    EXPECT_TRUE(panel->activeSelf());
    step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(DimShown());
    EXPECT_FLOAT_EQ(popup->alpha, 0);
    // The same button opens it again.
    button->PopUpActive();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(stageTicker->enabled());
}

TEST_F(PopupTest, OpeningWhenAlreadyDimEndsOnTheNextFrameAndKeepsTheImageColour) {
    popup->alpha = 0.7f;
    // The image's alpha differs from the popup's on purpose, so any write to the image would show.
    dimImage->color = bp::Color::black().withAlpha(0.3f);
    popup->PopupOn();
    step();
    EXPECT_FLOAT_EQ(popup->alpha, 0.7f);
    EXPECT_FLOAT_EQ(dimImage->color.a, 0.3f);
}

TEST_F(PopupTest, EachRankingButtonPressClonesANewDialogWithoutPausing) {
    bp::Template::registerResource("Common/Dialog/RankingDialog", [](bp::Object* parent) -> bp::Object& {
        return bp::Object::create("RankingDialog", parent);
    });
    button->ShowDialogRanking();
    button->ShowDialogRanking();
    int dialogs = 0;
    for (const auto& root : engine->scenes().active().roots()) dialogs += root->name == "RankingDialog";
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(stageTicker->enabled());
    EXPECT_FALSE(DimShown());
}

}  // namespace
