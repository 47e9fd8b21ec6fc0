#pragma once
// The home screen's music: the stored choice of home clip (or a random one),
// named by a caption picture in the player's language (the song's title, or
// "random"), and the climax loop of a song tapped in the song list.
#include <memory>
#include <string>
#include <vector>

#include "game/audio/SoundManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/ui/Image.h"

class HomeBgmManager : public bp::Behaviour {
public:
    bp::Ref<::SoundManager> SoundManager;
    bool isRunningHomeBGM = false;
    bp::TaskHandle LoopBgmClimaxTaskTemp;
    std::vector<std::shared_ptr<const bp::AudioClip>> homeBgmName;
    // Shows the caption "song" + the clip's name without "_inst", or "homeMusicRandom".
    bp::Ref<bp::Image> homeBGMNameText;

    void onStart() override;

    void StartHomeBgm();
    void TapHomeBGMChange();
    void LoopBgmClimax(std::shared_ptr<const bp::AudioClip> name, float startTime, float endTime);
    void StopLoopBgm();
    void StopLoopBgmClimaxTask();

private:
    // The stored choice: 0 (random) or a clip number from 1.
    int StoredChoice() const;
    void ShowChoice(const std::string& caption);
};

// The view-switch hooks of the home screen's controls.
class HomeBGM : public bp::Behaviour {
public:
    bp::Ref<::HomeBgmManager> HomeBgmManager;

    void onStart() override;
    void SwitchHomeView();
    void SwitchPlayScene();
};
