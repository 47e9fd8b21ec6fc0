/*
 * Places a note from the song clock instead of adding up frame steps, so the slide keeps to the
 * music through a pause. SetPosition has to come before go: it stores both ends of the path and
 * subscribes the movement that isGo lets through.
 */
#include "game/play/NoteController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

void NoteController::onStart() {
    if (bp::Object* speaker = bp::Engine::current().find("BGMSpeaker")) BGM = speaker->get<bp::AudioSource>();
}

float NoteController::SongClock() const { return BGM ? static_cast<float>(BGM->time() * 1000.0) : 0.0f; }

void NoteController::SetPosition(Vec3 endpos) {
    isGo = false;
    endPos = endpos;
    const bp::Vec2 at = object().worldPosition();
    firstPos = {at.x, at.y, object().transform.depth};
    DistanceX = firstPos.x - endPos.x;
    DistanceY = firstPos.y - endPos.y;
    everyUpdate().where([this] { return isGo; }).subscribe([this] { Move(); });
}

void NoteController::go(float during) {
    if (!BGM) onStart();
    During = during;
    isGo = true;
    GoTime = SongClock();
}

void NoteController::Move() {
    rate = (SongClock() - GoTime) / During;
    // Launched at 2000 with a During of 1000, a note is halfway at 2500 and rests at endPos from
    // 3000 on.
    const float t = std::clamp(rate, 0.0f, 1.0f);
    object().setWorldPosition({firstPos.x + (endPos.x - firstPos.x) * t, firstPos.y + (endPos.y - firstPos.y) * t});
    object().transform.depth = firstPos.z;
}
