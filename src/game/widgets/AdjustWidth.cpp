/*
 * Chooses once, at start, which screen dimension the canvas scaler follows.
 */
#include "game/widgets/AdjustWidth.h"

#include "game/state/Tuning.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasScaler.h"

void AdjustWidth::onStart() {
    auto* scaler = object().get<bp::CanvasScaler>();
    if (!canvas || !scaler) return;
    const bp::RectF rect = canvas->rect();
    // 1080 by 1920 equals 0.5625 and follows width; 3:4 gives 0.75 and follows height.
    const bool wider = rect.width / rect.height > Common::SystemConst::DEFAULT_BG_WIDTH2;
    scaler->matchWidthOrHeight = wider ? 1.0f : 0.0f;
}
