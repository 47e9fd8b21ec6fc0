/*
 * Checks the black panel that covers a view change, at 60 frames per second and one second per
 * fade. FadeIn puts the panel up black and clears it, FadeOut darkens a panel that is already up
 * and then hides it, and the home screen runs both at once on the same image. The tests step a set
 * number of frames and read the panel's active flag and the image's alpha.
 */
#include <gtest/gtest.h>

#include "game/scenes/FadeView.h"
#include "game/support/GameFixture.h"

namespace {

class FadeViewTest : public gametest::GameTest {
protected:
    FadeViewTest() {
        bp::Object& panel = bp::Object::create("Panel");
        image = &panel.add<bp::Image>();
        view = &bp::Object::create("View").add<FadeView>();
        view->PanelObj = &panel;
        view->FadePanel = image;
        step();
    }
    bool PanelShown() const { return view->PanelObj->activeSelf(); }
    float Alpha() const { return image->color.a; }

    bp::Image* image;
    FadeView* view;
};

TEST_F(FadeViewTest, FadeInShowsBlackAtOnceAndEndsClearWithThePanelStillUp) {
    view->PanelObj->setActive(false);
    view->FadeIn();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(image->color, bp::Color::black());
    step(30);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-3);
    step(31);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_TRUE(PanelShown());
    step(30);
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(FadeViewTest, FadeOutDarkensTheActivePanelAndThenHidesIt) {
    view->FadeOut();
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(image->color.r, 0);
    step(30);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-3);
    EXPECT_TRUE(PanelShown());
    // Counts on from the 30 frames already run, so 61 is the length of the whole fade.
    int frames = 30;
    while (PanelShown() && frames < 100) {
        step();
        ++frames;
    }
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(frames, 61);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(FadeViewTest, FadeOutOnAHiddenPanelNeverShowsIt) {
    view->PanelObj->setActive(false);
    view->FadeOut();
    for (int i = 0; i < 70; ++i) {
        step();
        EXPECT_FALSE(PanelShown());
    }
}

// The home screen's view change: both fades started in one frame.
TEST_F(FadeViewTest, BothFadesTogetherEmergeFromBlackInHalfTheTimeAndHideThePanel) {
    // FadeOutTask goes first and FadeInTask second, and the panel is up and black straight away.
    // Alpha then falls by 1/30 per frame instead of 1/60: after 15 frames it is 1 - 15/30 = 0.5.
    view->PanelObj->setActive(false);
    view->startTask(view->FadeOutTask());
    view->startTask(view->FadeInTask());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(image->color, bp::Color::black());
    step(15);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-3);
    EXPECT_TRUE(PanelShown());
    step(15);
    EXPECT_LT(Alpha(), 0.05f);
    step(2);
    EXPECT_FALSE(PanelShown());
}

}  // namespace
