#pragma once
// The home screen's music: the stored choice of home clip (or a random one),
// named in a text, and the climax loop of a song tapped in the song list.
#include <memory>
#include <vector>

#include "game/audio/SoundManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/ui/Text.h"

class HomeBgmManager : public bp::Behaviour {
public:
    bp::Ref<::SoundManager> SoundManager;
    bool isRunningHomeBGM = false;
    bp::TaskHandle LoopBgmClimaxTaskTemp;
    std::vector<std::shared_ptr<const bp::AudioClip>> homeBgmName;
    bp::Ref<bp::Text> homeBGMNameText;

    void onStart() override;

    void StartHomeBgm();
    void TapHomeBGMChange();
    void LoopBgmClimax(std::shared_ptr<const bp::AudioClip> name, float startTime, float endTime);
    void StopLoopBgm();
    void StopLoopBgmClimaxTask();

private:
    // The stored choice: 0 (random) or a clip number from 1.
    int StoredChoice() const;
};

// The view-switch hooks of the home screen's controls.
class HomeBGM : public bp::Behaviour {
public:
    bp::Ref<::HomeBgmManager> HomeBgmManager;

    void SwitchHomeView();
    void SwitchPlayScene();
};
