#pragma once
// An effect that counts its plays, until the engine's particle systems
// take its place.
#include "platform/core/Component.h"

class Effect : public bp::Component {
public:
    void play() { ++plays_; }
    int plays() const { return plays_; }

private:
    int plays_ = 0;
};
