#pragma once
// The one sound object of the game: a music player on its child "BGMSpeaker"
// and an effects player, effect clips of the folder "SE" by name, volumes,
// the fade-and-stop of the music and the climax loop of the home screen.
// Every music it starts plays at the player's volume, whatever fade ran
// before, and waits for the game's return while the game is away.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/state/SingletonBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

class AwayMusic;
class CommonManager;

class SoundManager : public SingletonBehaviour<SoundManager> {
public:
    using Clip = std::shared_ptr<const bp::AudioClip>;

    float bgmVoloume = 1.0f;
    bp::Ref<bp::Object> bgmAudio;
    bp::Ref<bp::Object> seAudio;
    bp::Ref<bp::AudioSource> bgmSpeaker;
    bp::Ref<bp::AudioSource> seSpeaker;
    bool bgmOff = false;
    static constexpr float FADEOUT_TIME_BGM = 3.0f;
    float DownVolume = 0;
    bp::Ref<CommonManager> cm;
    bp::Ref<AwayMusic> away;
    std::map<std::string, Clip, std::less<>> seList;
    const std::string PASH = "SE";

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void StartBgm(Clip name);
    void StartBgm(Clip name, float startTime);
    void Bgm(Clip n, float startTime);
    void GameMusic(Clip name);
    void StopBgm();
    void StopBgmSuddenly();
    float GetBgmTime();
    void SetBgmVoloume(float vol);

    void StartSe(Clip name);
    void StartSe(std::string_view sename);
    void StartSeNonStop(std::string_view sename);
    void StopSe();
    void SetSeVoloume(float vol);

    bp::Task LoopBgmClimaxTask(Clip name, float startTime, float endTime);
    bp::Task CheckFadeOutBgmTime(float endTime);
    bp::Task FadeOutBgmTask(float downVolume);

    void SEListSet();

private:
    // Plays the current clip at bgmVoloume (a fade-and-stop under way goes on).
    void PlayAtSetVolume();
};
