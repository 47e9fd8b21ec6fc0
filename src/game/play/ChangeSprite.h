#pragma once
// Dresses a picture of the play screen in the outfit worn.
#include <memory>
#include <vector>

#include "game/play/ScreenParts.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class CommonManager;

class ChangeSprite : public bp::Behaviour {
public:
    std::vector<std::shared_ptr<const bp::Sprite>> model;  // one per outfit number
    bp::Ref<Picture> background;
    bp::Ref<bp::SpriteRenderer> cloth;
    bp::Ref<CommonManager> CM;

    void onStart() override;
};
