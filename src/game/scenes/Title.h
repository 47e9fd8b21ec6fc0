#pragma once
// The title screen: its voice, then its music on a loop.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class SoundManager;

class Title : public bp::Behaviour {
public:
    bp::Ref<SoundManager> sm;
    std::shared_ptr<const bp::AudioClip> bgm;

    void onStart() override;
};
