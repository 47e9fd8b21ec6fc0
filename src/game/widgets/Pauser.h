#pragma once
// A pause point: while a popup is open, the behaviours on this object and
// its active descendants are switched off, and switched back on when it
// closes. Behaviours already off when the pause began stay off.
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Pauser : public bp::Behaviour {
public:
    // Every live pauser, in the order their objects started.
    static inline std::vector<bp::Ref<Pauser>> targets;
    // What the last pause switched off; empty while not paused.
    std::optional<std::vector<bp::Ref<bp::Behaviour>>> pauseBehavs;

    void onStart() override;
    void onDestroy() override;

    static void Pause();
    static void Resume();

private:
    void OnPause();
    void OnResume();
};
