#pragma once
// One note: waits at its start point on the circle and, once launched, slides
// toward the beat point over During ms of song clock.
#include <string>

#include "game/play/Vec3.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class NoteController : public bp::Behaviour {
public:
    std::string Type;
    float Timing = 0;
    float During = 0;
    float DistanceX = 0, DistanceY = 0;
    Vec3 firstPos;
    Vec3 endPos;
    bool isGo = false;
    float GoTime = 0;
    float rate = 0;
    bp::Ref<bp::AudioSource> BGM;

    void onStart() override;

    void SetPosition(Vec3 endpos);
    float getTiming() const { return Timing; }
    void go(float during);

private:
    float SongClock() const;
    void Move();
};
