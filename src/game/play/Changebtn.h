#pragma once
// Gives the obstacle button the look of the outfit worn: its picture and its
// pressed picture.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

class CommonManager;

class Changebtn : public bp::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const bp::Sprite>;

    std::vector<SpritePtr> btn;  // two per outfit number
    bp::Ref<bp::Button> ojamaBtn;
    bp::Ref<CommonManager> CM;
    bp::SpriteState ojamaBtnState;

    void onStart() override;
};
