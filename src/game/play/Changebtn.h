#pragma once
// Gives the obstacle button the look of the outfit worn: its picture and its
// pressed picture.
#include <memory>
#include <vector>

#include "game/play/ScreenParts.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CommonManager;

class Changebtn : public bp::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const bp::Sprite>;
    struct SpriteState {
        SpritePtr highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };

    std::vector<SpritePtr> btn;  // two per outfit number
    bp::Ref<Picture> ojamaBtn;
    bp::Ref<CommonManager> CM;
    SpriteState ojamaBtnState;

    void onStart() override;
};
