// The play screen's animators.
#include "layouts/PlaygameParts.h"

namespace layouts::playgame {

// The name is a key under "animators" in the layout data; BuildWorld stores the returned animator
// for PlayEffects to drive.
bp::Animator& Animate(bp::Object& object, const Data& data, const char* name) {
    auto& animator = object.add<bp::Animator>();
    animator.setController(data.animator({"animators", name}));
    return animator;
}

}  // namespace layouts::playgame
