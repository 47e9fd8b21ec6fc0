// The notice of a song that cannot be played, in the pause pop-up's place; it
// stays until the player taps its button back to the title.
#include "game/play/PlayManager.h"
#include "game/play/SceneChange.h"
#include "game/scenes/SceneNames.h"
#include "layouts/PlaygameParts.h"

namespace layouts::playgame {

void BuildContentNotice(const Data& data, PlayManager& play, bp::Object& canvas) {
    const auto [notice, sheet] = BuildDimmedPanel("ContentNotice", data, canvas, PlayManager::ContentNoticeCaption);
    bp::Button& back =
        AddButton("Back", sheet, data.box({"pausePopup", "resume"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    AddButtonCaption(back, data.pair({"pausePopup", "buttonCaption", "size"}), data.caption("back"));
    back.onClick.add([] { SceneChange::FadeStart(SceneNames::Title); });
    notice.setActive(false);
    play.contentNotice = notice.ref();
}

}  // namespace layouts::playgame
