// A behaviour that starts without a reference it needs says which one, and
// the count that the scenario fixtures check goes up, so the run fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/audio/ButtonSE.h"
#include "game/audio/HomeBgmManager.h"
#include "game/audio/HomeButtonSe.h"
#include "game/bonus/DragEffects.h"
#include "game/bonus/MoveCoin.h"
#include "game/play/Changebtn.h"
#include "game/play/PlayEffects.h"
#include "game/play/Resultdisplay.h"
#include "game/play/TutorialButton.h"
#include "game/scenes/Title.h"
#include "game/state/RequiredReference.h"
#include "game/support/GameFixture.h"
#include "game/widgets/SafeAreaPanel.h"
#include "platform/core/Log.h"

namespace {

// Builds behaviours on bare objects, with none of their references set, and checks that starting
// them names what is missing in the log and raises the missing count. Each case becomes a small
// scene of its own, loaded and stepped in turn on the fixture's engine.
class RequiredReferenceTest : public gametest::GameTest {};

TEST_F(RequiredReferenceTest, AMissingReferenceIsLoggedByNameAndCounted) {
    struct Case {
        const char* line;
        std::function<void()> build;
    };
    // Each line is the class name followed by the reference it reports; PlayEffects shows that
    // several missing ones are listed together in one line.
    const Case cases[] = {
        {"Resultdisplay: BG is not set", [] { bp::Object::create("Result").add<Resultdisplay>(); }},
        {"TutorialButton: cm is not set", [] { bp::Object::create("Tutorial").add<TutorialButton>(); }},
        {"ButtonSE: SoundManager is not set", [] { bp::Object::create("Button").add<ButtonSE>(); }},
        {"HomeButtonSe: HomeButtonSeManager is not set", [] { bp::Object::create("Costume").add<HomeButtonSe>(); }},
        {"HomeBgmManager: SoundManager is not set", [] { bp::Object::create("HomeBgm").add<HomeBgmManager>(); }},
        {"MoveCoin: rb2D is not set", [] { bp::Object::create("Coin").add<MoveCoin>(); }},
        {"DragEffects: KIRAKIRA_LINE is not set", [] { bp::Object::create("Trail").add<DragEffects>(); }},
        {"Changebtn: ojamaBtn is not set", [] { bp::Object::create("Ojama").add<Changebtn>(); }},
        {"PlayEffects: tapSparkle, hitSparkle, smoke is not set",
         [] { bp::Object::create("Effects").add<PlayEffects>(); }},
        {"SafeAreaPanel: safePanel is not set", [] { bp::Object::create("Safe").add<SafeAreaPanel>(); }},
        {"Title: SoundManager is not set", [] { bp::Object::create("Title").add<Title>(); }},
    };
    for (const Case& c : cases) {
        bp::Log::startCapture();
        // The count runs on from case to case, so each one is measured against its own start.
        const int before = RequiredReference::MissingCount();
        // The builder refers to the loop's case, so the scene has to be loaded within this same
        // turn. The name is registered again for each case with a new builder.
        engine->scenes().registerScene("Case", {{}, [&](bp::Scene&) { c.build(); }});
        engine->scenes().load("Case");
        // Behaviours report when they start, not when they are added, so frames have to run before
        // the log is read.
        step(2);
        EXPECT_TRUE(bp::Log::contains(c.line)) << c.line;
        // Any rise will do, since a behaviour may lack more than one reference.
        EXPECT_GT(RequiredReference::MissingCount(), before) << c.line;
    }
}

}  // namespace
