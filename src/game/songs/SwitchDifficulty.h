/*
 * Ties one button to one Difficulty value, so the same class can serve each tab, while
 * MusicManager keeps which one is selected.
 */
#pragma once
// A difficulty tab of the song list.
#include "game/state/MusicNumber.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class MusicManager;
namespace bp {
class Button;
}

class SwitchDifficulty : public bp::Behaviour {
public:
    bp::Ref<::MusicManager> MusicManager;
    MusicNum::MusicNumber::Difficulty Difficulty = MusicNum::MusicNumber::easy;
    bp::Ref<bp::Button> btn;

    void onStart() override;

    void OnClick();
};
