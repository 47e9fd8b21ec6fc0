#pragma once
// A headless game with a play scene: a temporary data folder and assets
// folder with fixture charts and silent music, the launch scene's objects,
// and helpers to run to a song time and to tap the two buttons by key or
// by touch.
#include <fstream>
#include <functional>
#include <string>

#include "game/play/PlayManager.h"
#include "game/play/ResumeCountdown.h"
#include "game/scenes/FadeManager.h"
#include "game/support/HeadlessGame.h"
#include "game/support/NoMissingReferences.h"
#include "platform/core/Clock.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/res/Resources.h"
#include "support/SoundFile.h"
#include "support/TempFolder.h"

class PlayWorld : public HeadlessGame {
public:
    PlayWorld() {
        std::filesystem::create_directories(assets / "Charts");
        std::filesystem::create_directories(assets / "BGM");
        std::filesystem::copy(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets/data", assets / "data");
        bp::Resources::setRoot(assets);
        bp::Resources::clearCache();
        bp::Screen::setSize(1080, 1920);
        launch({"Title", "Home", "Bonusgame"});
    }

    void writeFile(const std::string& path, const std::string& text) { std::ofstream(assets / path) << text; }
    // Silent 16-bit mono music of the given length.
    void writeSilence(const std::string& path, double seconds) {
        const int rate = 8000;
        writeSound(assets / path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {rate, 1},
                   std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f));
    }
    // A chart of the given notes ("note" or "ojama" at ms) with silent music.
    void writeChart(int number, const std::string& level, const std::vector<std::pair<std::string, int>>& notes,
                    double musicSeconds = 14) {
        std::string list;
        for (const auto& [type, ms] : notes)
            list.append(list.empty() ? "" : ",")
                .append("{\"type\":\"")
                .append(type)
                .append("\",\"timing\":\"")
                .append(std::to_string(ms))
                .append("\"}");
        writeSilence("BGM/Fixture" + std::to_string(number) + ".wav", musicSeconds);
        writeFile("Charts/Chart_" + std::to_string(number) + ".json",
                  "{\"title\":\"Fixture" + std::to_string(number) + "\",\"bpm\":\"120\",\"level\":\"" + level +
                      "\",\"cover\":\"none\",\"notes\":[" + list + "]}");
    }

    // Loads the play scene for a song flag and difficulty; returns its controller.
    PlayManager* startPlay(int songIndex = 0,
                           MusicNum::MusicNumber::Difficulty difficulty = MusicNum::MusicNumber::easy) {
        cm().MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(songIndex);
        cm().MusicDifficulty = difficulty;
        engine.scenes().load("Playgame");
        engine.frame(kFrame);
        engine.frame(kFrame);
        play = engine.findOfType<PlayManager>();
        return play;
    }

    std::string sceneName() { return engine.scenes().active().name(); }
    // The scene a fade is under way to; empty while none is.
    std::string fadingTo() {
        bp::Object* object = engine.find("FadeManager");
        auto* fade = object ? object->get<FadeManager>() : nullptr;
        return fade && fade->fadeNow() ? fade->sceneName : std::string();
    }
    // Runs until the fade under way has ended in its scene.
    void finishFade() {
        runWhile([&] { return !fadingTo().empty(); }, 600);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void runWhile(const std::function<bool()>& condition, int limit = 100000) {
        for (int i = 0; i < limit && condition(); ++i) engine.frame(kFrame);
    }
    // Runs through the count-down that resuming starts.
    void finishCountdown() {
        runWhile([&] { return play->countdown->Counting(); }, 600);
    }
    void runToSongMs(float ms) {
        runWhile([&] { return !play->isPlaying || play->SongClock() < ms; });
    }
    // A key press stamped at the instant the song clock reads ms.
    void tapAt(float ms, bp::Key key) {
        const double at = bp::MonotonicClock::now() - (play->SongClock() - ms) / 1000.0;
        bp::Input::injectKey(key, true, at);
        bp::Input::injectKey(key, false, at);
        engine.frame(kFrame);
    }
    // A touch pressed and released at a point of the 1080 × 1920 screen, at
    // the instant the song clock reads ms.
    void touchAt(float ms, bp::Vec2 screen) {
        const double at = bp::MonotonicClock::now() - (play->SongClock() - ms) / 1000.0;
        bp::Input::injectPointer(screen, true, at);
        bp::Input::injectPointer(screen, false, at);
        engine.frame(kFrame);
    }

    TempFolder assetsDir;
    std::filesystem::path assets = assetsDir.path();
    PlayManager* play = nullptr;
    NoMissingReferences references;
};
