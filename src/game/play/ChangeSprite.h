#pragma once
// Dresses a picture of the play screen in the outfit worn.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

class CommonManager;

class ChangeSprite : public bp::Behaviour {
public:
    std::vector<std::shared_ptr<const bp::Sprite>> model;  // one per outfit number
    bp::Ref<bp::Image> background;
    bp::Ref<bp::SpriteRenderer> cloth;
    bp::Ref<CommonManager> CM;

    void onStart() override;
};
