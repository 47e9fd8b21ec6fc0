#pragma once
// The sounds of a button: the standard press or popup-closing effect, a
// named effect, a random voice, or a clip given to it at run time.
#include <memory>
#include <string_view>
#include <vector>

#include "game/audio/SoundManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ButtonSE : public bp::Behaviour {
public:
    std::vector<std::shared_ptr<const bp::AudioClip>> se;
    bp::Ref<SoundManager> sm;
    bool popupDown = false;

    void onStart() override;

    void Click();
    void SetSe(std::shared_ptr<const bp::AudioClip> audioClip);
    void Voice();
    void StringSE();
    void StringSE(std::string_view name);
};
