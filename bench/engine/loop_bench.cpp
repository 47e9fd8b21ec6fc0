// Cost of the game loop itself: a frame over many running behaviours, and
// resuming waiting tasks.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Task.h"

namespace {

// Frame cost is measured through two small behaviours: Spinner adds a tiny write to its object in
// each update, and Waiter counts how often its coroutines are resumed. Each benchmark creates its
// Engine before any object, since Object::create is given no engine, and then times only
// engine.frame() or startTask().
struct Spinner : bp::Behaviour {
    float angle = 0;
    void onUpdate() override { object().transform.rotation = angle += 1.0f; }
    void onFixedUpdate() override { object().transform.position.x += 0.01f; }
};

struct Waiter : bp::Behaviour {
    long resumed = 0;
    bp::Task loop() {
        for (;;) {
            co_await bp::nextFrame();
            ++resumed;
        }
    }
};

void FrameWith2000ActiveBehaviours(benchmark::State& state) {
    bp::Engine engine;
    for (int i = 0; i < 2000; ++i) bp::Object::create(std::string("o").append(std::to_string(i))).add<Spinner>();
    // Runs one frame untimed, so that work done only on the first frame stays out of the figures.
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
    state.counters["behaviours"] = static_cast<double>(engine.behaviourCount());
}
BENCHMARK(FrameWith2000ActiveBehaviours)->Unit(benchmark::kMicrosecond);

void TaskResume(benchmark::State& state) {
    bp::Engine engine;
    const int tasks = static_cast<int>(state.range(0));
    auto& waiter = bp::Object::create("w").add<Waiter>();
    for (int i = 0; i < tasks; ++i) waiter.startTask(waiter.loop());
    for (auto _ : state) engine.frame(1.0f / 60);
    // Counts tasks, not frames: with 1000 tasks, 50 iterations report 50000 items.
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(TaskResume)->Arg(1000)->Unit(benchmark::kMicrosecond);

void TaskStartAndFinish(benchmark::State& state) {
    bp::Engine engine;
    auto& waiter = bp::Object::create("w").add<Waiter>();
    struct Once {
        // Never suspends, so this measures a task's start and end without any waiting.
        static bp::Task run(long* counter) {
            ++*counter;
            co_return;
        }
    };
    for (auto _ : state) waiter.startTask(Once::run(&waiter.resumed));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TaskStartAndFinish);

}  // namespace
