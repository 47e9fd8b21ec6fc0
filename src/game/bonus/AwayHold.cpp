/*
 * Listens for focus changes and stops game time while focus is lost, keeping the earlier time
 * scale to put back on return or on destruction.
 */
#include "game/bonus/AwayHold.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

void AwayHold::onCreate() {
    bp::Ref<AwayHold> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        if (!self) return;
        if (event.kind == bp::InputEvent::Kind::FocusLost) self->Hold(true);
        if (event.kind == bp::InputEvent::Kind::FocusGained) self->Hold(false);
    });
    // The listener reports changes only, so a focus already lost at creation is handled here.
    if (!bp::Input::appFocused()) Hold(true);
}

// Leaving the stage never leaves game time stopped for the next scene.
void AwayHold::onDestroy() {
    bp::Input::removeListener(listener_);
    Hold(false);
}

void AwayHold::Hold(bool away) {
    // A second loss in a row would otherwise save the scale 0 and restore that.
    if (away == holding_) return;
    holding_ = away;
    if (away) {
        heldScale_ = bp::Time::timeScale();
        bp::Time::setTimeScale(0);
        bp::Log::info("the game is out of sight: the bonus stage waits");
    } else {
        bp::Time::setTimeScale(heldScale_);
    }
}
