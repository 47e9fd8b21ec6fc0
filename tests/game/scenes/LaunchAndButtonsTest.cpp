/*
 * Checks what starts a scene change: the logo of the launch scene, once its time is up, and the
 * scene buttons of the other screens. Both lead to the fade manager, whose sceneName shows the
 * chosen target before the fade has run and whose end makes that scene active. The way back goes
 * through the scene name kept in CommonManager, which lasts from one scene to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/scenes/LoadSceneScript.h"
#include "game/scenes/LogoScript.h"
#include "game/scenes/SceneFlowFixture.h"
#include "platform/core/Time.h"

namespace scenetest {
namespace {

class LogoTest : public SceneFlowTest {
protected:
    // Runs when the launch scene loads, not when the fixture is built, so a test must set second
    // before it calls LaunchScene.
    void BuildLaunch() override {
        SceneFlowTest::BuildLaunch();
        bp::Object::create("Logo").add<LogoScript>().second = second;
    }
    LogoScript& Logo() const { return *bp::Engine::current().find("Logo")->get<LogoScript>(); }
    int second = 0;
};

// Uses LaunchScene because Launch would set FADE_TIME to 0.5 itself and hide what the logo script
// does.
TEST_F(LogoTest, FixesTheFadeTimeAndFrameRateAndWithNoLogoTimeFadesOnTheFirstFrame) {
    engine->scenes().registerScene("Title", {{}, [](bp::Scene&) {}});
    FadeManager& fade = LaunchScene();
    EXPECT_FLOAT_EQ(fade.FADE_TIME, 0.5f);
    EXPECT_EQ(bp::Time::targetFrameRate(), 60);
    EXPECT_TRUE(fade.fadeNow());
    EXPECT_EQ(fade.sceneName, "Title");
    EXPECT_EQ(Logo().flag, 2);
    while (fade.fadeNow()) step();
    EXPECT_EQ(ActiveScene(), "Title");
}

// Two seconds make 100 ticks of 0.02 s. The fade may be seen up to one frame and one tick away
// from 2.0 s, hence the tolerance.
TEST_F(LogoTest, ShowsTheLogoForItsSecondsOfPhysicsTicks) {
    second = 2;
    FadeManager& fade = LaunchScene();
    LogoScript& logo = Logo();
    for (int frame = 0; frame < 150 && !fade.fadeNow(); ++frame) {
        EXPECT_LT(logo.count, 100);
        step();
    }
    EXPECT_TRUE(fade.fadeNow());
    EXPECT_GE(logo.count, 100);
    EXPECT_NEAR(bp::Time::time(), 2.0, 1.0 / 60.0 + 0.02);
}

// With the launch scene still running after the failed load, the logo script lives on for 300
// frames. A second start would leave either another "not registered" line or, during the fade, an
// "ignored" one.
TEST_F(LogoTest, StartsTheFadeToTheTitleOnlyOnce) {
    FadeManager& fade = LaunchScene();  // no "Title": the launch scene stays
    for (int i = 0; i < 300; ++i) step();
    EXPECT_FALSE(fade.fadeNow());
    EXPECT_EQ(ActiveScene(), "Launch");
    const auto lines = bp::Log::captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const bp::Log::Line& l) { return l.text == "scene is not registered: Title"; }),
              1);
    EXPECT_FALSE(bp::Log::contains("ignored"));
}

class SceneButtonTest : public SceneFlowTest {
protected:
    SceneButtonTest() {
        engine->scenes().registerScene("Title", {{}, [](bp::Scene&) {}});
        engine->scenes().registerScene("Shop", {{}, [](bp::Scene&) {}});
    }
    // A scene button, as any screen authors one.
    LoadSceneScript& Button(const char* objectName, const char* target) {
        bp::Object& object = bp::Object::create(objectName);
        // Switched off beforehand, so that a button found enabled later was enabled by the script.
        object.add<bp::Button>().bp::Behaviour::setEnabled(false);
        auto& script = object.add<LoadSceneScript>();
        script.sceneName = target;
        step();
        return script;
    }
    void FadeThrough(FadeManager& fade) {
        for (int i = 0; i < 200 && fade.fadeNow(); ++i) step();
        ASSERT_FALSE(fade.fadeNow());
    }
};

TEST_F(SceneButtonTest, OnlyTheStartButtonIsSwitchedOnByItsScript) {
    Launch();
    EXPECT_TRUE(Button("start", "Home").object().get<bp::Button>()->enabled());
    EXPECT_FALSE(Button("other", "Home").object().get<bp::Button>()->enabled());
    LoadSceneScript& script = Button("start", "Home");
    // The script passes the call on to its button and stays enabled itself.
    script.setEnabled(false);
    EXPECT_FALSE(script.object().get<bp::Button>()->enabled());
    EXPECT_TRUE(script.enabled());
}

TEST_F(SceneButtonTest, LoadSceneFadesToItsTarget) {
    FadeManager& fade = Launch();
    Button("toShop", "Shop").LoadScene();
    EXPECT_EQ(fade.sceneName, "Shop");
    FadeThrough(fade);
    EXPECT_EQ(ActiveScene(), "Shop");
}

TEST_F(SceneButtonTest, BackWithoutARememberedSceneLeadsToTheTitle) {
    FadeManager& fade = Launch();
    Button("back", "Title").LoadBeforeScene();
    EXPECT_TRUE(bp::Log::contains("load:Title"));
    FadeThrough(fade);
    EXPECT_EQ(ActiveScene(), "Title");
}

// The back button's own target is "Shop", yet the fade goes to "Home": the remembered name
// decides. SetBeforeScene stores the scene active at the call, so it has to run before the change
// to the shop.
TEST_F(SceneButtonTest, BackReturnsToTheSceneRememberedElsewhere) {
    FadeManager& fade = Launch();
    fade.FadeStart("Home");
    FadeThrough(fade);
    Button("toShop", "Shop").SetBeforeScene();
    EXPECT_EQ(CommonManager::Instance()->BeforeSceneName, "Home");
    fade.FadeStart("Shop");
    FadeThrough(fade);
    Button("back", "Shop").LoadBeforeScene();
    EXPECT_EQ(fade.sceneName, "Home");
    FadeThrough(fade);
    EXPECT_EQ(ActiveScene(), "Home");
}

}  // namespace
}  // namespace scenetest
