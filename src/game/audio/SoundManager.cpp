/*
 * Drives one speaker for music and one for effects, and keeps the player's music volume in
 * bgmVoloume. The StartBgm forms, Bgm and GameMusic set the clip and end in PlayAtSetVolume, which
 * restores that volume and leaves the start to AwayMusic. Two fades exist: StopBgm raises bgmOff
 * and onUpdate lowers the volume frame by frame, while LoopBgmClimaxTask runs its own as a task.
 */
#include "game/audio/SoundManager.h"

#include "game/audio/AwayMusic.h"
#include "game/state/CommonManager.h"
#include "game/state/RequiredReference.h"
#include "platform/core/Time.h"
#include "platform/res/Resources.h"

void SoundManager::onCreate() {
    if (!KeepFirstAndSurvive()) return;
    if (bgmAudio) bgmSpeaker = bgmAudio->get<bp::AudioSource>();
    if (seAudio) seSpeaker = seAudio->get<bp::AudioSource>();
    // Both speakers are children of the manager's object and live as long as it.
    RequiredReference::Check(static_cast<bool>(bgmSpeaker), "SoundManager", "bgmSpeaker");
    RequiredReference::Check(static_cast<bool>(seSpeaker), "SoundManager", "seSpeaker");
}

void SoundManager::onStart() {
    RequiredReference::Check(static_cast<bool>(away), "SoundManager", "away");
    cm = CommonManager::Instance();
    if (cm) {
        bgmSpeaker->setVolume(cm->bgmVoloume);
        seSpeaker->setVolume(cm->seVoloume);
        bgmVoloume = cm->bgmVoloume;
    }
    SEListSet();
}

void SoundManager::SEListSet() {
    // emplace keeps the first clip loaded under a name and ignores later ones of the same name.
    for (const std::string& path : bp::Resources::list(PASH))
        if (auto clip = bp::Resources::load<bp::AudioClip>(path)) seList.emplace(clip->name(), clip);
}

void SoundManager::onUpdate() {
    if (!bgmOff) return;
    // One step a frame: from 1.0 the music stops after about 19 frames.
    bgmSpeaker->setVolume(bgmSpeaker->volume() - 0.05f);
    if (bgmSpeaker->volume() <= 0.05f) {
        bgmSpeaker->stop();
        // Restored only after the stop, so the rise in volume is not heard.
        bgmSpeaker->setVolume(bgmVoloume);
        bgmOff = false;
    }
}

void SoundManager::PlayAtSetVolume() {
    bgmSpeaker->setVolume(bgmVoloume);
    if (away) away->Play();
}

void SoundManager::StartBgm(Clip name) {
    bgmSpeaker->setLoop(true);
    bgmSpeaker->setClip(std::move(name));
    PlayAtSetVolume();
}

void SoundManager::StartBgm(Clip name, float startTime) {
    bgmSpeaker->setLoop(true);
    Bgm(std::move(name), startTime);
}

void SoundManager::Bgm(Clip n, float startTime) {
    bgmSpeaker->setClip(std::move(n));
    bgmSpeaker->setTime(startTime);
    PlayAtSetVolume();
}

void SoundManager::GameMusic(Clip name) {
    bgmSpeaker->setLoop(false);
    bgmSpeaker->setClip(std::move(name));
    PlayAtSetVolume();
}

void SoundManager::StopBgm() {
    bgmSpeaker->setLoop(false);
    bgmOff = true;
}

void SoundManager::StopBgmSuddenly() {
    bgmSpeaker->setLoop(false);
    bgmSpeaker->stop();
    bgmSpeaker->setVolume(bgmVoloume);
}

float SoundManager::GetBgmTime() { return static_cast<float>(bgmSpeaker->time()); }

void SoundManager::SetBgmVoloume(float vol) {
    bgmVoloume = vol;
    bgmSpeaker->setVolume(vol);
    if (cm) cm->bgmVoloume = vol;
}

void SoundManager::StartSe(Clip name) {
    seSpeaker->stop();
    seSpeaker->playOneShot(std::move(name));
}

void SoundManager::StartSe(std::string_view sename) {
    // Stopped before the lookup, so an unknown name still silences the effect playing.
    seSpeaker->stop();
    if (auto it = seList.find(sename); it != seList.end()) seSpeaker->playOneShot(it->second);
}

void SoundManager::StartSeNonStop(std::string_view sename) {
    if (auto it = seList.find(sename); it != seList.end()) seSpeaker->playOneShot(it->second);
}

void SoundManager::StopSe() { seSpeaker->stop(); }

void SoundManager::SetSeVoloume(float vol) {
    seSpeaker->setVolume(vol);
    if (cm) cm->seVoloume = vol;
}

bp::Task SoundManager::LoopBgmClimaxTask(Clip name, float startTime, float endTime) {
    for (;;) {
        // The fade's step per frame, taken from the frame time at the start of the round: at 1/60
        // s it is about 0.0056, so a fade from full volume takes about 180 frames, or 3 s, and one
        // from half volume half as long.
        DownVolume = bp::Time::deltaTime() / FADEOUT_TIME_BGM;
        Bgm(name, startTime);
        co_await CheckFadeOutBgmTime(endTime);
        bgmSpeaker->setVolume(bgmVoloume);
    }
}

bp::Task SoundManager::CheckFadeOutBgmTime(float endTime) {
    const float fadeStart = endTime - FADEOUT_TIME_BGM;
    for (;;) {
        // Waiting before the test gives each round at least one frame. At volume 0 the fade
        // returns at once, and without this wait the outer loop could spin without ever yielding.
        co_await bp::nextFrame();
        if (GetBgmTime() >= fadeStart) {
            co_await FadeOutBgmTask(DownVolume);
            co_return;
        }
    }
}

bp::Task SoundManager::FadeOutBgmTask(float downVolume) {
    // Ends with less than one step left, so the fade does not take the volume below zero.
    while (bgmSpeaker->volume() >= downVolume) {
        bgmSpeaker->setVolume(bgmSpeaker->volume() - downVolume);
        co_await bp::nextFrame();
    }
}
