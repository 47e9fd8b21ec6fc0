#pragma once
// The motionless marker of a note, at the spot its note passes at its due time.
#include "game/play/Vec3.h"
#include "platform/core/Behaviour.h"

class TimingNotes : public bp::Behaviour {
public:
    float Timing = 0;
    float DistanceX = 0, DistanceY = 0;
    Vec3 firstPos;
    Vec3 endPos;

    void SetPosition(Vec3 endpos);
};
