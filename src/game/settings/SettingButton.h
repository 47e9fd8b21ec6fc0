#pragma once
// One button of the settings panel: a step or a language (chosen on a tap),
// or an arrow that moves its volume row one step.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class Settings;

class SettingButton : public bp::Behaviour {
public:
    std::shared_ptr<const bp::Sprite> on;
    std::shared_ptr<const bp::Sprite> off;
    bool check = false;
    int myNumber = 0;
    int setNumber = 0;
    bp::Ref<Settings> settings;
    bp::Ref<bp::Image> thisImage;

    void onCreate() override;

    void spriteChenge();
    void Offsprite();
    void VolSet();
};
