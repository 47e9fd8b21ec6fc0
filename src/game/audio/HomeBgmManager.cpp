/*
 * Plays the chosen or a random home clip and gives the speaker over to a song's climax loop when
 * asked. isRunningHomeBGM decides who has the speaker: while it is up, StartHomeBgm and
 * StopLoopBgm return at once, so switching to the home view leaves running home music undisturbed.
 * Code that wants a fresh start lowers the flag first, as TapHomeBGMChange does.
 */
#include "game/audio/HomeBgmManager.h"

#include <string>

#include "game/settings/LanguageManager.h"
#include "game/state/RequiredReference.h"
#include "game/state/ResourcePaths.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/device/Random.h"
#include "platform/store/SettingsStore.h"

namespace SystemConst = Common::SystemConst;

namespace {

std::string WithoutInst(std::string name) {
    const std::string inst = "_inst";
    // The search goes on from the cut, so repeated marks go too: "song_inst_inst" becomes
    // "song_inst" and then "song".
    for (auto at = name.find(inst); at != std::string::npos; at = name.find(inst, at)) name.erase(at, inst.size());
    return name;
}

}  // namespace

void HomeBgmManager::onStart() {
    SoundManager = ::SoundManager::Instance();
    RequiredReference::Check(static_cast<bool>(SoundManager), "HomeBgmManager", "SoundManager");
    StartHomeBgm();
}

int HomeBgmManager::StoredChoice() const {
    const int k = bp::Engine::current().settings().getInt(SystemConst::SELECT_BGM, 0);
    // A stored choice beyond the clips (the set shrank) counts as random.
    return k >= 0 && k <= static_cast<int>(homeBgmName.size()) ? k : 0;
}

void HomeBgmManager::StartHomeBgm() {
    // Without clips or a SoundManager the flag stays down, so a later call tries again.
    if (isRunningHomeBGM || homeBgmName.empty() || !SoundManager) return;
    const int k = StoredChoice();
    const int count = static_cast<int>(homeBgmName.size());
    if (k != 0) {
        const auto& clip = homeBgmName[static_cast<std::size_t>(k - 1)];
        SoundManager->StartBgm(clip);
        ShowChoice(std::string(SystemConst::SONG_TITLE_CAPTION) + WithoutInst(clip ? clip->name() : ""));
    } else {
        SoundManager->StartBgm(homeBgmName[static_cast<std::size_t>(bp::Random::range(0, count))]);
        ShowChoice("homeMusicRandom");
    }
    isRunningHomeBGM = true;
}

// Loaded from the language folder in use, so a later language switch finds
// the caption by its name.
void HomeBgmManager::ShowChoice(const std::string& caption) {
    if (homeBGMNameText) homeBGMNameText->sprite = LanguageManager::Caption(caption);
}

void HomeBgmManager::TapHomeBGMChange() {
    auto& store = bp::Engine::current().settings();
    const int next = StoredChoice() + 1;
    SaveEvent::Run("the home music choice", [&] {
        // Steps through the clips and back to random: with three clips the choice goes 0, 1, 2, 3,
        // 0.
        store.setInt(SystemConst::SELECT_BGM, next > static_cast<int>(homeBgmName.size()) ? 0 : next);
    });
    isRunningHomeBGM = false;
    StartHomeBgm();
}

void HomeBgmManager::LoopBgmClimax(std::shared_ptr<const bp::AudioClip> name, float startTime, float endTime) {
    // With the flag down an earlier climax loop may still run; it must stop first, or two tasks
    // would drive the same speaker.
    if (isRunningHomeBGM) isRunningHomeBGM = false;
    else StopLoopBgmClimaxTask();
    LoopBgmClimaxTaskTemp = startTask(SoundManager->LoopBgmClimaxTask(std::move(name), startTime, endTime));
}

void HomeBgmManager::StopLoopBgm() {
    if (isRunningHomeBGM) return;
    StopLoopBgmClimaxTask();
    if (SoundManager) SoundManager->StopBgmSuddenly();
}

void HomeBgmManager::StopLoopBgmClimaxTask() {
    if (LoopBgmClimaxTaskTemp) LoopBgmClimaxTaskTemp.stop();
}

void HomeBGM::onStart() { RequiredReference::Check(static_cast<bool>(HomeBgmManager), "HomeBGM", "HomeBgmManager"); }

void HomeBGM::SwitchHomeView() {
    HomeBgmManager->StopLoopBgm();
    HomeBgmManager->StartHomeBgm();
}

void HomeBGM::SwitchPlayScene() { HomeBgmManager->StopLoopBgm(); }
