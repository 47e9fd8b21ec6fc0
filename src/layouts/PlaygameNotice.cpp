// The notice of a song that cannot be played, over a dimmed screen, in the
// pause pop-up's place; shown while the game goes back to the title.
#include "game/play/PlayManager.h"
#include "layouts/PlaygameParts.h"
#include "layouts/SceneData.h"

namespace layouts::playgame {

void BuildContentNotice(const Data& data, PlayManager& play, bp::Object& canvas) {
    bp::Object& notice = bp::Object::create("ContentNotice", &canvas);
    notice.add<bp::RectTransform>().stretch();
    StretchedImage("Dim", notice, data.sprite({"ui", "dim"})).color =
        bp::Color::white().withAlpha(data.number({"dimAlpha"}));
    bp::Image& panel = AddImage("Panel", notice, data.box({"pausePopup", "panel"}), data.sprite({"ui", "panels", "popup"}));
    panel.preserveAspect = false;
    AddImage("Message", panel.object(), data.box({"pausePopup", "caption"}), data.caption(PlayManager::ContentNoticeCaption));
    notice.setActive(false);
    play.ContentNotice = notice.ref();
}

}  // namespace layouts::playgame
