/*
 * Checks the global pause, which switches off the behaviours at each registered pause point and
 * later switches the same ones back on. Pausers enter the static Pauser::targets list when they
 * start, and Pause and Resume walk that list. Each pauser keeps what it switched off in
 * pauseBehavs until the resume, which is how behaviours that were already off stay off.
 */
#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "game/widgets/Pauser.h"

namespace {

class Ticker : public bp::Behaviour {
public:
    int ticks = 0;
    void onUpdate() override { ++ticks; }
};

// Two pause points: "Stage" with a ticker, a ticker that was switched off
// beforehand and an inactive child with a ticker; "Hud" with one ticker.
class PauserTest : public gametest::GameTest {
protected:
    PauserTest() {
        // The registry is static and outlives a test, so entries left by an earlier one would
        // upset the counts and order checked here. The destructor clears it for the same reason.
        Pauser::targets.clear();
        bp::Object& stage = bp::Object::create("Stage");
        stagePauser = &stage.add<Pauser>();
        stageTicker = &stage.add<Ticker>();
        switchedOff = &stage.add<Ticker>();
        switchedOff->setEnabled(false);
        bp::Object& hidden = bp::Object::create("Hidden", &stage);
        hiddenTicker = &hidden.add<Ticker>();
        hidden.setActive(false);
        bp::Object& hud = bp::Object::create("Hud");
        hudPauser = &hud.add<Pauser>();
        hudTicker = &hud.add<Ticker>();
        // The pausers register when they start, so the registry is complete only after this frame.
        step();
    }
    ~PauserTest() override { Pauser::targets.clear(); }

    // AllRunning and AllPaused are not opposites: a partly paused scene fails both. The pauser on
    // the stage counts too, because a pause switches it off as well.
    bool AllRunning() const { return stageTicker->enabled() && hudTicker->enabled() && stagePauser->enabled(); }
    bool AllPaused() const { return !stageTicker->enabled() && !hudTicker->enabled() && !stagePauser->enabled(); }

    Pauser* stagePauser;
    Pauser* hudPauser;
    Ticker* stageTicker;
    Ticker* switchedOff;
    Ticker* hiddenTicker;
    Ticker* hudTicker;
};

TEST_F(PauserTest, RegistersInStartOrderAndPausesAndResumesEveryPausePoint) {
    ASSERT_EQ(Pauser::targets.size(), 2u);
    EXPECT_EQ(Pauser::targets[0].get(), stagePauser);
    EXPECT_EQ(Pauser::targets[1].get(), hudPauser);

    Pauser::Pause();
    EXPECT_TRUE(AllPaused());
    const int ticks = stageTicker->ticks;
    step(3);
    // Three frames pass without a tick, so the ticker really stops and does not just report itself
    // disabled.
    EXPECT_EQ(stageTicker->ticks, ticks);

    Pauser::Resume();
    EXPECT_TRUE(AllRunning());
    // An empty pauseBehavs marks a point that is not paused.
    EXPECT_FALSE(stagePauser->pauseBehavs.has_value());
    step();
    EXPECT_EQ(stageTicker->ticks, ticks + 1);
}

TEST_F(PauserTest, LeavesBehavioursThatWereOffAndThoseOnInactiveChildrenAlone) {
    Pauser::Pause();
    // enabled() is the behaviour's own flag and does not depend on its object being active, so
    // true here means that the pause passed it over.
    EXPECT_TRUE(hiddenTicker->enabled());
    Pauser::Resume();
    EXPECT_FALSE(switchedOff->enabled());
    EXPECT_TRUE(hiddenTicker->enabled());
}

TEST_F(PauserTest, ASecondPauseChangesNothingAndOneResumeRestoresAll) {
    Pauser::Pause();
    // Copied, because the comparison below needs the list as it was after the first pause.
    // Collecting again while everything is off would find nothing enabled, and the resume would
    // then have nothing to restore.
    const auto firstPause = *stagePauser->pauseBehavs;
    Pauser::Pause();
    EXPECT_EQ(*stagePauser->pauseBehavs, firstPause);
    EXPECT_TRUE(AllPaused());
    Pauser::Resume();
    EXPECT_TRUE(AllRunning());
}

TEST_F(PauserTest, AResumeWithoutAPauseChangesNothing) {
    Pauser::Resume();
    EXPECT_TRUE(AllRunning());
    EXPECT_FALSE(switchedOff->enabled());
}

TEST_F(PauserTest, ADestroyedPausePointLeavesTheRegistry) {
    bp::Object::destroy(hudPauser->object());
    step();
    ASSERT_EQ(Pauser::targets.size(), 1u);
    EXPECT_EQ(Pauser::targets[0].get(), stagePauser);
    // Pausing after the removal also walks the registry without the destroyed pauser.
    Pauser::Pause();
    EXPECT_FALSE(stageTicker->enabled());
    Pauser::Resume();
    EXPECT_TRUE(stageTicker->enabled());
}

}  // namespace
