/*
 * Generates constant-level sound as files and in-memory clips, and gives sound tests a running
 * sound manager to play it. The fixture's constructor writes the effects and sets the resource
 * root, so both are ready before launch builds the manager that offers the effects by name. launch
 * has to come before bgm and se, which reach the two speakers through the manager it returns.
 */
#pragma once
// The launch objects with a sound manager, on the virtual audio device, over
// an assets folder whose "SE" holds a few generated effects.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/audio/SoundManager.h"
#include "game/audio/SoundManagerObject.h"
#include "game/state/CommonManager.h"
#include "game/support/GameFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/res/Resources.h"
#include "support/SoundFile.h"

namespace soundtest {

inline void writeEffect(const std::filesystem::path& file, double seconds) {
    writeSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {48000, 1},
               std::vector<float>(static_cast<std::size_t>(seconds * 48000), 0.1f));
}

// The frame count is cut to a whole number before it is doubled for two channels, so no frame is
// left half filled: 2 seconds give 96000 frames and 192000 samples.
inline std::shared_ptr<const bp::AudioClip> music(double seconds, std::string name = "song") {
    return std::make_shared<const bp::AudioClip>(
        std::move(name), bp::AudioFormat{48000, 2},
        std::vector<float>(static_cast<std::size_t>(seconds * 48000) * 2, 0.1f));
}

class SoundTest : public gametest::GameTest {
protected:
    SoundTest() {
        std::filesystem::create_directories(assets.path() / "SE");
        for (const auto& [name, seconds] : effects) writeEffect(assets.path() / "SE" / (name + ".wav"), seconds);
        bp::Resources::setRoot(assets.path());
    }

    // The launch scene's objects, then the first frame.
    SoundManager& launch() {
        engine->build([&] { bp::Object::create("CommonManager").add<CommonManager>(); });
        SoundManager& sm = CreateSoundManagerObject();
        step();
        return sm;
    }
    bp::AudioSource& bgm(SoundManager& sm) { return *sm.bgmSpeaker; }
    bp::AudioSource& se(SoundManager& sm) { return *sm.seSpeaker; }

    // The lengths matter to the tests: after 0.25 s pushButton is over while coin_02 still sounds,
    // and result is long enough to be running when something cuts it off.
    const std::vector<std::pair<std::string, double>> effects{{"pushButton", 0.2}, {"coin_02", 0.3}, {"result", 5.0},
                                                              {"downPopup", 0.2},  {"dream", 2.0},   {"best", 2.0},
                                                              {"money", 2.0},      {"idol", 2.0},    {"chef", 2.0}};
    TempFolder assets;
    std::unique_ptr<bp::AudioSystem> audio = bp::AudioSystem::createVirtual();
};

}  // namespace soundtest
