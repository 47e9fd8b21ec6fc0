#pragma once
// The result panel: its dimming layer fades in, then the panel's own
// animation starts.
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class SoundManager;

class Resultdisplay : public bp::Behaviour {
public:
    bp::Ref<bp::Object> GameClear;
    bp::Ref<bp::Image> BG;
    bp::Ref<bp::Animator> gameClear;
    bp::Ref<SoundManager> SM;
    std::shared_ptr<const bp::AudioClip> bgm;

    void onStart() override;
    void ResultDisplay();
};
