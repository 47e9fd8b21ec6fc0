/*
 * Plays the title sound and starts the music when a SoundManager exists, else stays silent.
 */
#include "game/scenes/Title.h"

#include "game/audio/SoundManager.h"
#include "platform/core/Engine.h"

void Title::onStart() {
    if (bp::Object* object = bp::Engine::current().find("SoundManager")) sm = object->get<SoundManager>();
    if (!sm) return;
    sm->StartSe("title");
    sm->StartBgm(bgm);
}
