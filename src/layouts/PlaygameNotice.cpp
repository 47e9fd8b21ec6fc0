// The notice of a song that cannot be played, in the pause pop-up's place;
// shown while the game goes back to the title.
#include "game/play/PlayManager.h"
#include "layouts/PlaygameParts.h"

namespace layouts::playgame {

void BuildContentNotice(const Data& data, PlayManager& play, bp::Object& canvas) {
    bp::Object& notice = BuildDimmedPanel("ContentNotice", data, canvas, PlayManager::ContentNoticeCaption).popup;
    notice.setActive(false);
    play.ContentNotice = notice.ref();
}

}  // namespace layouts::playgame
