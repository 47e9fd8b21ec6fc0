#pragma once
// A small object that, with whatever is placed under it in the first scene,
// survives every scene change.
#include "game/state/SingletonBehaviour.h"

class OffScreen : public SingletonBehaviour<OffScreen> {
public:
    void onCreate() override { KeepFirstAndSurvive(); }
};
