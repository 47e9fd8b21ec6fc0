/*
 * Places a marker on the line between its start and the target.
 */
#include "game/play/TimingNotes.h"

#include "game/state/Tuning.h"
#include "platform/core/Object.h"

void TimingNotes::SetPosition(Vec3 endpos) {
    endPos = endpos;
    const bp::Vec2 at = object().worldPosition();
    firstPos = {at.x, at.y, object().transform.depth};
    DistanceX = firstPos.x - endPos.x;
    DistanceY = firstPos.y - endPos.y;
    constexpr float diff = Common::SystemConst::DIFF;
    // With a `diff` of 5, a start 10 away ends 2 away; a second call would shrink that again.
    object().setWorldPosition({endPos.x + DistanceX / diff, endPos.y + DistanceY / diff});
    object().transform.depth = -1;
}
