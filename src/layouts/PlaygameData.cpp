// The play screen's animators and buttons.
#include "layouts/PlaygameParts.h"

#include "platform/core/Log.h"

namespace layouts::playgame {

bp::Animator& Animate(bp::Object& object, const Data& data, const char* name) {
    auto& animator = object.add<bp::Animator>();
    const Json& machine = At(data.layout, {"animators", name});
    if (machine.is_object())
        animator.setController(bp::AnimatorController::parse(machine.dump(), std::string("data/playgame: ") + name));
    else
        bp::Log::error(std::string("data/playgame has no animator ") + name);
    return animator;
}

bp::Button& AddButton(const char* name, bp::Object& parent, const Json& box, SpritePtr normal, SpritePtr pressed) {
    bp::Object& object = Place(name, parent, box);
    auto& image = object.add<bp::Image>();
    image.sprite = std::move(normal);
    image.preserveAspect = true;
    auto& button = object.add<bp::Button>();
    if (pressed) {
        button.transition = bp::Selectable::Transition::SpriteSwap;
        button.spriteState.pressedSprite = std::move(pressed);
    }
    return button;
}

void AddButtonCaption(bp::Button& button, const Json& size, SpritePtr caption) {
    const bp::Vec2 buttonSize = button.object().get<bp::RectTransform>()->sizeDelta;
    Json box = {{"center", {buttonSize.x / 2, buttonSize.y / 2}}, {"size", size}};
    AddImage("Caption", button.object(), box, std::move(caption));
}

}  // namespace layouts::playgame
