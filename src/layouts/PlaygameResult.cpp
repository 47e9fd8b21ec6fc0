// The result panel of a song below the clear line: its dimming layer, the
// counts and the money earned, and the controls that leave the screen.
#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "game/play/SceneChange.h"
#include "layouts/PlaygameParts.h"
#include "layouts/SceneData.h"
#include "game/scenes/SceneNames.h"

namespace layouts::playgame {

void BuildResult(const Data& data, PlayManager& play, bp::Object& canvas) {
    auto [display, sheet] = AddResultPanel(canvas, data, "gameOver");
    const auto values = AddResultRows(sheet, data);
    play.Success = values[0];
    play.Failure = values[1];
    play.Avoid = values[2];
    play.maxCombo = values[3];
    play.Coin = values[4];

    bp::Button& home = AddButton("ToHome", sheet, data.box({"result", "toHome"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    AddButtonCaption(home, data.box({"result", "buttonCaption", "size"}), data.caption("toHome"));
    home.onClick.add([] { SceneChange::FadeStart(SceneNames::Home); });
    bp::Button& retry = AddButton("Retry", sheet, data.box({"result", "retry"}), data.sprite({"ui", "buttons", "blue"}), nullptr);
    AddButtonCaption(retry, data.box({"result", "buttonCaption", "size"}), data.caption("retry"));
    retry.onClick.add([] { SceneChange::FadeStart(SceneNames::Playgame); });

    play.RD = &display;
}

}  // namespace layouts::playgame
