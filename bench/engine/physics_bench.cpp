// Cost of the bonus stage's physics: a step of 60 flying pieces, and the
// hit test under a finger.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kPieces = 60;

// 60 pieces in a 6 x 10 grid, launched upward, and a floor they land on.
struct Stage {
    Stage() {
        engine.addSystem(&world);
        bp::Object& floor = bp::Object::create("floor");
        floor.transform.position = {0, -6};
        floor.add<bp::BoxCollider2D>().setSize({20, 1});
        for (int i = 0; i < kPieces; ++i) {
            bp::Object& piece = bp::Object::create("piece" + std::to_string(i));
            piece.layer = i % 2 ? 8 : 10;
            piece.add<bp::BoxCollider2D>().setSize({0.6f, 0.6f});
            pieces.push_back(&piece.add<bp::Rigidbody2D>());
        }
        launch();
    }
    // Back to the grid, flying up again: a wave in the air, not pieces at rest.
    void launch() {
        for (int i = 0; i < kPieces; ++i) {
            pieces[std::size_t(i)]->object().transform.position = {-2.5f + float(i % 6), -4.5f + float(i / 6)};
            pieces[std::size_t(i)]->setVelocity({0.1f * float(i % 5) - 0.2f, 7});
        }
    }
    ~Stage() { engine.removeSystem(&world); }
    bp::Engine engine;
    bp::PhysicsWorld world;
    std::vector<bp::Rigidbody2D*> pieces;
};

// Steps of one flight: up, down onto the floor and a little rest.
constexpr int kFlightSteps = 120;

void StepWith60DynamicBodies(benchmark::State& state) {
    Stage stage;
    int steps = 0;
    for (auto _ : state) {
        stage.world.physicsStep();
        if (++steps % kFlightSteps == 0) {
            state.PauseTiming();
            stage.launch();
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(stage.world.bodyCount());
}
BENCHMARK(StepWith60DynamicBodies)->Unit(benchmark::kMicrosecond);

void OverlapPointAllAmong60(benchmark::State& state) {
    Stage stage;
    std::size_t hits = 0;
    int i = 0;
    for (auto _ : state) {
        const bp::Vec2 finger{-2.5f + float(i % 6), -4.5f + float(i % 10)};
        hits += bp::Physics2D::overlapPointAll(finger).size();
        ++i;
    }
    state.counters["hits per query"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(OverlapPointAllAmong60)->Unit(benchmark::kMicrosecond);

void OverlapPointAllMissing(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) benchmark::DoNotOptimize(bp::Physics2D::overlapPointAll({9, 9}));
}
BENCHMARK(OverlapPointAllMissing)->Unit(benchmark::kMicrosecond);

}  // namespace
