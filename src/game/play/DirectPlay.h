#pragma once
// A performance started from the command line: once the launch scene has made
// the persistent objects, plays one song; can tap every note itself
// (autoplay), replay recorded taps, record the taps, and quit once the
// result has shown. Taps go through the player's own input path.
#include <filesystem>
#include <string>
#include <vector>

#include "game/play/ReplayText.h"
#include "game/state/MusicNumber.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

class PlayManager;

class DirectPlay : public bp::Behaviour {
public:
    using Tap = ReplayTap;
    struct Settings {
        bool startsSong = true;  // false: drives the performances the player starts
        int songIndex = 0;
        MusicNum::MusicNumber::Difficulty difficulty = MusicNum::MusicNumber::easy;
        bool autoplay = false;
        std::vector<Tap> replay;
        std::filesystem::path recordFile;
        bool exitAfterResult = false;
    };

    // Makes the persistent object that runs the performance.
    static DirectPlay& Create(Settings settings);

    Settings settings;
    std::vector<Tap> recorded;
    bool ResultShown() const { return resultShown_; }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void Drive(PlayManager& play);
    void Inject(PlayManager& play, float songMs, bool ojama);
    void SaveRecording();

    bool started_ = false;
    bp::Ref<PlayManager> driven_;
    std::size_t nextNote_ = 0;
    std::size_t nextReplay_ = 0;
    bool resultShown_ = false;
    bp::Input::ListenerId listener_ = -1;
};
