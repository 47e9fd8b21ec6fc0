// The result panel of a song below the clear line: its dimming layer, the
// counts and the money earned, and the controls that leave the screen.
#include "game/play/PlayManager.h"
#include "layouts/PlaygameParts.h"
#include "layouts/SceneData.h"

namespace layouts::playgame {

void BuildResult(const Data& data, PlayManager& play, bp::Object& canvas) {
    play.result = AddResultSheet(canvas, data, "gameOver");
}

}  // namespace layouts::playgame
