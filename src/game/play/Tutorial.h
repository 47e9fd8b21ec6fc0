#pragma once
// The tutorial panel of the play scene: starts the performance at once, or,
// for the tutorial, once the panel has been read; its back control and
// Escape leave for home without playing.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class CommonManager;
class SoundManager;

class Tutorial : public bp::Behaviour {
public:
    bp::Ref<bp::Object> playmanager;
    bp::Ref<CommonManager> cm;
    bp::Ref<SoundManager> sm;
    bp::Ref<bp::Image> JacketImage;
    std::shared_ptr<const bp::Sprite> defaultJacketSprite;

    void onCreate() override;
    void onUpdate() override;
    void tutorial();
    void BackHome();
};
