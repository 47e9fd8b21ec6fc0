/*
 * Builds the root object with two speaker children, then links SoundManager and AwayMusic to them
 * and to each other.
 */
#include "game/audio/SoundManagerObject.h"

#include "game/audio/AwayMusic.h"
#include "game/audio/SoundManager.h"
#include "platform/core/Engine.h"

SoundManager& CreateSoundManagerObject() {
    SoundManager* manager = nullptr;
    bp::Engine::current().build([&] {
        auto& root = bp::Object::create("SoundManager");
        auto& music = bp::Object::create("BGMSpeaker", &root);
        music.add<bp::AudioSource>();
        auto& effects = bp::Object::create("SESpeaker", &root);
        effects.add<bp::AudioSource>();
        manager = &root.add<SoundManager>();
        // SoundManager::onCreate looks for an AudioSource on these two objects, so they must be
        // set, sources included, before it runs.
        manager->bgmAudio = music.ref();
        manager->seAudio = effects.ref();
        auto& away = root.add<AwayMusic>();
        away.music = music.get<bp::AudioSource>();
        away.sound = manager;
        manager->away = &away;
    });
    return *manager;
}
