#pragma once
// The headless game over an assets folder for the benchmarks, and a way to
// start a performance.
#include <filesystem>

#include "game/play/PlayManager.h"
#include "game/support/HeadlessGame.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"

class BenchGame : public HeadlessGame {
public:
    explicit BenchGame(const std::filesystem::path& assets) {
        engine.addSystem(&physics);  // the bonus stage's pieces fly
        bp::Resources::setRoot(assets);
        bp::registerPictureDecoders();
        launch();
    }
    ~BenchGame() { engine.removeSystem(&physics); }

    // Loads the play scene for a song and difficulty and runs until its
    // chart is built; returns the controller.
    PlayManager* startPlay(int songIndex, MusicNum::MusicNumber::Difficulty difficulty) {
        cm().MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(songIndex);
        cm().MusicDifficulty = difficulty;
        engine.scenes().load("Playgame");
        for (int i = 0; i < 10; ++i) {
            engine.frame(kFrame);
            if (auto* play = engine.findOfType<PlayManager>(); play && !play->chart.notes.empty()) return play;
        }
        return nullptr;
    }

    bp::PhysicsWorld physics;
};
