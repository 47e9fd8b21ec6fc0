/*
 * Keeps a shared list of started pausers and passes each pause or resume to all of them.
 */
#include "game/widgets/Pauser.h"

#include <algorithm>

#include "platform/core/Object.h"

void Pauser::onStart() { targets.push_back(this); }

void Pauser::onDestroy() {
    std::erase_if(targets, [this](const bp::Ref<Pauser>& p) { return !p || p.get() == this; });
}

void Pauser::Pause() {
    // Works on a copy, since switching behaviours may start or destroy a pauser and change the
    // list during the loop.
    const auto registered = targets;
    for (const auto& pauser : registered)
        if (pauser) pauser->OnPause();
}

void Pauser::Resume() {
    const auto registered = targets;
    for (const auto& pauser : registered)
        if (pauser) pauser->OnResume();
}

void Pauser::OnPause() {
    // A second pause must not replace the list: it would find the behaviours already off and
    // forget them.
    if (pauseBehavs) return;
    std::vector<bp::Ref<bp::Behaviour>> paused;
    for (bp::Behaviour* behaviour : object().getInChildren<bp::Behaviour>())
        if (behaviour->enabled()) paused.push_back(behaviour);
    for (const auto& behaviour : paused) behaviour->setEnabled(false);
    pauseBehavs = std::move(paused);
}

void Pauser::OnResume() {
    if (!pauseBehavs) return;
    const auto paused = std::move(*pauseBehavs);
    // Cleared before anything is switched on, so code run by that already sees this pauser as not
    // paused.
    pauseBehavs.reset();
    for (const auto& behaviour : paused)
        if (behaviour) behaviour->setEnabled(true);
}
