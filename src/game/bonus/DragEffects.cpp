/*
 * Clones one particle object at start and steers it: Drag_Effect puts it under the pointer and
 * keeps it playing, StopTrail ends it, and without the clone both do nothing.
 */
#include "game/bonus/DragEffects.h"

#include "game/state/RequiredReference.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void DragEffects::onStart() {
    if (RequiredReference::Check(static_cast<bool>(KIRAKIRA_LINE), "DragEffects", "KIRAKIRA_LINE"))
        kirakiraLine = KIRAKIRA_LINE.instantiate().get<bp::ParticleSystem>();
}

void DragEffects::Drag_Effect() {
    bp::Camera* camera = bp::Camera::main();
    if (!kirakiraLine || !camera) return;
    bp::Object& trail = kirakiraLine->object();
    trail.setWorldPosition(camera->screenToWorld(bp::Input::pointerPosition()));
    trail.transform.depth = camera->object().transform.depth + TrailDepth;
    // A press calls play even on a trail still running; otherwise play is called only once it has
    // stopped.
    if (bp::Input::pointerPressed() || !kirakiraLine->isPlaying()) kirakiraLine->play();
}

void DragEffects::StopTrail() {
    if (kirakiraLine && kirakiraLine->isPlaying()) kirakiraLine->stop();
}
