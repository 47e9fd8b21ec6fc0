// The play screen's animators.
#include "layouts/PlaygameParts.h"

#include "platform/core/Log.h"

namespace layouts::playgame {

// The animator is added before the lookup, so the returned reference is valid even when the layout
// lacks the name; it then has no controller and the error is logged. The label passed to parse
// carries the name.
bp::Animator& Animate(bp::Object& object, const Data& data, const char* name) {
    auto& animator = object.add<bp::Animator>();
    const Json& machine = At(data.layout, {"animators", name});
    if (machine.is_object())
        animator.setController(bp::AnimatorController::parse(machine.dump(), std::string("data/playgame: ") + name));
    else
        bp::Log::error(std::string("data/playgame has no animator ") + name);
    return animator;
}

}  // namespace layouts::playgame
