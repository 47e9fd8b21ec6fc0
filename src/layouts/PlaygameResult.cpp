// The result panel of a song below the clear line: its dimming layer, the
// counts and the money earned, and the controls that leave the screen.
#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "layouts/PlaygameParts.h"
#include "layouts/SceneData.h"

namespace layouts::playgame {

void BuildResult(const Data& data, PlayManager& play, bp::Object& canvas) {
    const ResultSheet sheet = AddResultSheet(canvas, data, "gameOver");
    play.Success = &sheet.success;
    play.Failure = &sheet.failure;
    play.Avoid = &sheet.avoid;
    play.maxCombo = &sheet.maxCombo;
    play.Coin = &sheet.earnings;
    play.RD = &sheet.display;
}

}  // namespace layouts::playgame
