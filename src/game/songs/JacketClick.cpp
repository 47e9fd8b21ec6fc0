/*
 * Looks up the popup button once in onStart and passes each tap on to its PopUpActive; without
 * that button a tap does nothing.
 */
#include "game/songs/JacketClick.h"

#include "game/widgets/PopUpButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void JacketClick::onStart() {
    bp::Object* holder = bp::Engine::current().find("MusicManager");
    PopUpButton = holder ? holder->get<::PopUpButton>() : nullptr;
    if (!PopUpButton) bp::Log::error("JacketClick: PopUpButton is nothing");
}

void JacketClick::OnClick() {
    if (PopUpButton) PopUpButton->PopUpActive();
}
