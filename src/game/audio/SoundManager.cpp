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
}

void SoundManager::onStart() {
    RequiredReference::Check(static_cast<bool>(away), "SoundManager", "away");
    cm = CommonManager::Instance();
    if (cm) {
        if (bgmSpeaker) bgmSpeaker->setVolume(cm->bgmVoloume);
        if (seSpeaker) seSpeaker->setVolume(cm->seVoloume);
        bgmVoloume = cm->bgmVoloume;
    }
    SEListSet();
}

void SoundManager::SEListSet() {
    for (const std::string& path : bp::Resources::list(PASH))
        if (auto clip = bp::Resources::load<bp::AudioClip>(path)) seList.emplace(clip->name(), clip);
}

void SoundManager::onUpdate() {
    if (!bgmOff || !bgmSpeaker) return;
    bgmSpeaker->setVolume(bgmSpeaker->volume() - 0.05f);
    if (bgmSpeaker->volume() <= 0.05f) {
        bgmSpeaker->stop();
        bgmSpeaker->setVolume(bgmVoloume);
        bgmOff = false;
    }
}

void SoundManager::PlayAtSetVolume() {
    bgmSpeaker->setVolume(bgmVoloume);
    if (away) away->Play();
}

void SoundManager::StartBgm(Clip name) {
    if (!bgmSpeaker) return;
    bgmSpeaker->setLoop(true);
    bgmSpeaker->setClip(std::move(name));
    PlayAtSetVolume();
}

void SoundManager::StartBgm(Clip name, float startTime) {
    if (bgmSpeaker) bgmSpeaker->setLoop(true);
    Bgm(std::move(name), startTime);
}

void SoundManager::Bgm(Clip n, float startTime) {
    if (!bgmSpeaker) return;
    bgmSpeaker->setClip(std::move(n));
    bgmSpeaker->setTime(startTime);
    PlayAtSetVolume();
}

void SoundManager::GameMusic(Clip name) {
    if (!bgmSpeaker) return;
    bgmSpeaker->setLoop(false);
    bgmSpeaker->setClip(std::move(name));
    PlayAtSetVolume();
}

void SoundManager::StopBgm() {
    if (bgmSpeaker) bgmSpeaker->setLoop(false);
    bgmOff = true;
}

void SoundManager::StopBgmSuddenly() {
    if (!bgmSpeaker) return;
    bgmSpeaker->setLoop(false);
    bgmSpeaker->stop();
    bgmSpeaker->setVolume(bgmVoloume);
}

float SoundManager::GetBgmTime() { return bgmSpeaker ? static_cast<float>(bgmSpeaker->time()) : 0.0f; }

void SoundManager::SetBgmVoloume(float vol) {
    bgmVoloume = vol;
    if (bgmSpeaker) bgmSpeaker->setVolume(vol);
    if (cm) cm->bgmVoloume = vol;
}

void SoundManager::StartSe(Clip name) {
    if (!seSpeaker) return;
    seSpeaker->stop();
    seSpeaker->playOneShot(std::move(name));
}

void SoundManager::StartSe(std::string_view sename) {
    if (!seSpeaker) return;
    seSpeaker->stop();
    if (auto it = seList.find(sename); it != seList.end()) seSpeaker->playOneShot(it->second);
}

void SoundManager::StartSeNonStop(std::string_view sename) {
    if (!seSpeaker) return;
    if (auto it = seList.find(sename); it != seList.end()) seSpeaker->playOneShot(it->second);
}

void SoundManager::StopSe() {
    if (seSpeaker) seSpeaker->stop();
}

void SoundManager::SetSeVoloume(float vol) {
    if (seSpeaker) seSpeaker->setVolume(vol);
    if (cm) cm->seVoloume = vol;
}

bp::Task SoundManager::LoopBgmClimaxTask(Clip name, float startTime, float endTime) {
    for (;;) {
        DownVolume = bp::Time::deltaTime() / FADEOUT_TIME_BGM;
        Bgm(name, startTime);
        co_await CheckFadeOutBgmTime(endTime);
        if (bgmSpeaker) bgmSpeaker->setVolume(bgmVoloume);
    }
}

bp::Task SoundManager::CheckFadeOutBgmTime(float endTime) {
    const float fadeStart = endTime - FADEOUT_TIME_BGM;
    for (;;) {
        co_await bp::nextFrame();
        if (GetBgmTime() >= fadeStart) {
            co_await FadeOutBgmTask(DownVolume);
            co_return;
        }
    }
}

bp::Task SoundManager::FadeOutBgmTask(float downVolume) {
    while (bgmSpeaker && bgmSpeaker->volume() >= downVolume) {
        bgmSpeaker->setVolume(bgmSpeaker->volume() - downVolume);
        co_await bp::nextFrame();
    }
}
