// The home screen on the headless backend, drawn by the software renderer
// into a 540 x 960 picture: the time from the tap on the title's start
// control to the first frame drawn in the home scene (and to the frame that
// shows it uncovered), and the time of one home frame with the song list's
// ten song buttons shown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "BenchGame.h"
#include "game/scenes/FadeManager.h"
#include "game/scenes/SceneNames.h"
#include "game/state/StoreKeys.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace {

using Clock = std::chrono::steady_clock;

class DrawnGame : public BenchGame {
public:
    DrawnGame() : BenchGame(BEATPURSE_ASSETS_DIR) {
        bp::Screen::setSize(target.width(), target.height());
        engine.addSystem(&target.renderer());
        engine.scenes().setSynchronousDecoding(false);  // decode in the background, as the window does
    }
    ~DrawnGame() { engine.removeSystem(&target.renderer()); }

    std::string scene() { return engine.scenes().active().name(); }
    bool fading() { return FadeManager::Instance() && FadeManager::Instance()->fadeNow(); }
    void runUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit && !done(); ++i) engine.frame(kFrame);
    }

    bp::OffscreenTarget target{540, 960};
};

void TitleTapToFirstHomeFrame(benchmark::State& state) {
    double uncoveredMs = 0, framesToHome = 0, longestFrameMs = 0;
    for (auto _ : state) {
        DrawnGame game;
        game.store.setInt(Common::SystemConst::Init, 2);
        game.runUntil([&] { return game.scene() == SceneNames::Title && !game.fading(); });
        bp::Object* start = game.engine.find("start");
        if (!start) {
            state.SkipWithError("no start control on the title");
            return;
        }
        const bp::Vec2 at = start->get<bp::RectTransform>()->screenRect().center();
        const auto tapped = Clock::now();
        bp::Input::injectPointer(at, true, bp::MonotonicClock::now());
        game.engine.frame(BenchGame::kFrame);
        bp::Input::injectPointer(at, false, bp::MonotonicClock::now());
        int frames = 1;
        double longest = 0;
        auto timedFrame = [&] {
            const auto begin = Clock::now();
            game.engine.frame(BenchGame::kFrame);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        };
        for (; frames < 6000 && game.scene() != SceneNames::Home; ++frames) timedFrame();
        timedFrame();  // the first frame of the home scene is drawn
        const auto firstHomeFrame = Clock::now();
        game.runUntil([&] { return !game.fading(); });
        uncoveredMs = std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();
        framesToHome = frames;
        longestFrameMs = longest;
        state.SetIterationTime(std::chrono::duration<double>(firstHomeFrame - tapped).count());
    }
    state.counters["frames_to_home"] = framesToHome;
    state.counters["uncovered_ms"] = uncoveredMs;
    state.counters["longest_frame_ms"] = longestFrameMs;
}
BENCHMARK(TitleTapToFirstHomeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void HomeFrameWithTheSongList(benchmark::State& state) {
    DrawnGame game;
    game.store.setInt(Common::SystemConst::Init, 2);
    game.cm().musicFlag = true;  // the home screen opens on the song list
    game.engine.scenes().load(SceneNames::Home);
    game.runUntil([&] { return game.scene() == SceneNames::Home && !game.fading(); });
    for (int i = 0; i < 120; ++i) game.engine.frame(BenchGame::kFrame);  // the view's panel fade ends
    // The ten buttons are up in the scrolling list; those inside its window are drawn.
    int shown = 0, inView = 0;
    for (bp::Scene* scene : game.engine.loadedScenes())
        for (const auto& root : scene->roots())
            for (auto* rect : root->getInChildren<bp::RectTransform>()) {
                if (rect->object().name != "MusicBtn") continue;
                ++shown;
                const bp::RectF at = rect->screenRect();
                if (at.yMax() > 0 && at.y < static_cast<float>(game.target.height())) ++inView;
            }
    if (shown != 10) state.SkipWithError("the song list does not show ten song buttons");
    for (auto _ : state) game.engine.frame(BenchGame::kFrame);
    state.counters["song_buttons"] = shown;
    state.counters["in_view"] = inView;
}
BENCHMARK(HomeFrameWithTheSongList)->Unit(benchmark::kMillisecond);

}  // namespace
