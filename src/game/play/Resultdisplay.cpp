#include "game/play/Resultdisplay.h"

#include "game/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void Resultdisplay::onStart() {
    if (bp::Object* sound = bp::Engine::current().find("SoundManager")) SM = sound->get<SoundManager>();
    if (BG) BG->object().setActive(false);
    if (GameClear) GameClear->setActive(false);
}

void Resultdisplay::ResultDisplay() {
    if (BG) BG->object().setActive(true);
    if (GameClear) GameClear->setActive(true);
    if (BG && BG->color.a < 0.75f) BG->color.a += bp::Time::deltaTime();
    else if (gameClear) gameClear->SetBool("display", true);
}
