// Frame time of the ranking dialog while its 500-row list is flung from the
// top to the bottom: the recycled items moving and refilling, with and
// without drawing on the software renderer at 540 × 960. The rows are given
// to the list as a reply would give them; no server is asked.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "game/online/DialogRanking.h"
#include "game/online/ItemControllerLimited.h"
#include "game/state/CommonManager.h"
#include "game/state/StoreKeys.h"
#include "game/widgets/InfiniteScroll.h"
#include "game/widgets/PopUpButton.h"
#include "layouts/RankingDialog.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "support/TempFolder.h"

namespace {

// Game time handed to each engine.frame call. The figures come from steady_clock instead, so a
// slow machine changes the timings but not the number of frames.
constexpr float kFrame = 1.0f / 60;
// Content units the list moves per frame: a fast fling, some 9,600 units a second.
constexpr float kFlingStep = 160;

// Builds the reply body as a JSON array whose scores fall by 1,000 a rank, from 2,999,999,000 to
// 2,999,500,000. These exceed a signed 32-bit int, hence the LL literals. The remainders by 10, 11
// and 12 repeat together only after 660 rows, so no two of the 500 share background, costume and
// icon.
std::string FiveHundredRows() {
    std::string body = "[";
    for (int i = 1; i <= 500; ++i) {
        if (i > 1) body += ",";
        body += R"({"ranking":")" + std::to_string(i) + R"(","user_name":"プレイヤー)" + std::to_string(i) +
                R"(","total_score":")" + std::to_string(3'000'000'000LL - i * 1000LL) + R"(","background_setting":")" +
                std::to_string(i % 10) + R"(","costume_suesd":")" + std::to_string(i % 11) +
                R"(","play_count":"3","icon":")" + std::to_string(i % 12) + R"("})";
    }
    return body + "]";
}

void FlingTopToBottom(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    bp::Resources::setRoot(BEATPURSE_ASSETS_DIR);
    bp::registerPictureDecoders();
    TempFolder folder;
    bp::SettingsStore store(folder / "settings.db");
    bp::Engine engine;
    engine.setSettings(&store);
    store.setString(Common::SystemConst::UserId, "bench00001");
    std::unique_ptr<bp::OffscreenTarget> target;
    if (draw) {
        target = std::make_unique<bp::OffscreenTarget>(540, 960);
        engine.addSystem(&target->renderer());
    }
    bp::EventSystem events;
    engine.addSystem(&events);
    bp::Object::create("Main Camera").add<bp::Camera>();
    bp::Object::create("CommonManager").add<CommonManager>();
    layouts::RegisterRankingDialog();
    auto& button = bp::Object::create("RankingButton").add<PopUpButton>();
    // Frames run before and after the button opens the dialog, and the lookup by name comes after
    // them; find's result is dereferenced unchecked, so the dialog must exist by then.
    engine.frame(kFrame);
    button.ShowDialogRanking();
    engine.frame(kFrame);
    auto& dialog = *engine.find("RankingDialog")->get<DialogRanking>();
    bp::RectTransform& content = *dialog.scrollParent;
    ItemControllerLimited& items = *dialog.itemControllerLimited;
    // The rows and their count go in before the set-up call and CreateScrollItem, and the list's
    // height is read after both.
    items.rankingItemData = DialogRanking::ListFromJson<RankingItemData>(FiveHundredRows());
    items.itemMaxCount = ItemControllerLimited::MaxItemCount;
    items.OnPostSetupItems();
    content.object().get<InfiniteScroll>()->CreateScrollItem();
    // The offset at which the list's bottom edge meets the bottom of its parent. A content 10,000
    // units high in a parent of 800 would give 9,200, crossed in 58 steps of 160.
    const float end = content.sizeDelta.y - content.object().parent()->get<bp::RectTransform>()->rect().height;

    long frames = 0;
    double seconds = 0, worst = 0;
    for (auto _ : state) {
        // The jump back to the top gets a frame of its own outside the stopwatch, so that
        // refilling after it does not count towards the mean or the worst frame.
        content.setAnchoredPosition({0, 0});
        engine.frame(kFrame);
        for (float y = 0; y < end; y += kFlingStep) {
            content.setAnchoredPosition({0, y});
            const auto start = std::chrono::steady_clock::now();
            engine.frame(kFrame);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += took;
            worst = std::max(worst, took);
            ++frames;
        }
    }
    state.counters["frames_per_fling"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    // A list no taller than its parent gives no fling frames, so the division is guarded.
    state.counters["frame_us_mean"] = frames ? 1e6 * seconds / static_cast<double>(frames) : 0;
    state.counters["frame_us_worst"] = 1e6 * worst;
    state.counters["items"] = static_cast<double>(content.object().get<InfiniteScroll>()->itemList.size());
    // Both systems are declared after the engine and so are destroyed before it; they are taken
    // out while they still exist.
    engine.removeSystem(&events);
    if (target) engine.removeSystem(&target->renderer());
}
BENCHMARK(FlingTopToBottom)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
