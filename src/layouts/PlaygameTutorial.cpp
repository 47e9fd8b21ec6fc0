// The tutorial panel: how to play, the control that starts the play and the
// one back home.
#include "game/play/PlayManager.h"
#include "game/play/Tutorial.h"
#include "layouts/PlaygameParts.h"
#include "layouts/SceneData.h"

namespace layouts::playgame {

// Runs after BuildHud, which sets play.jacket. Unlike the pause and notice panels, this one is not
// hidden here: it is left active with its Tutorial component on the root.
void BuildTutorial(const Data& data, PlayManager& play, bp::Object& canvas) {
    bp::Object& panelRoot = bp::Object::create("TutorialPanel", &canvas);
    panelRoot.add<bp::RectTransform>().stretch();
    StretchedImage("Dim", panelRoot, data.sprite({"ui", "dim"})).color =
        bp::Color::white().withAlpha(data.number({"dimAlpha"}));
    bp::Image& panel = AddImage("Panel", SafeLayout(panelRoot), data.box({"tutorial", "panel"}),
                                data.sprite({"ui", "panels", "popup"}));
    // Lets the panel picture stretch to the box from the data instead of keeping its aspect.
    panel.preserveAspect = false;
    AddImage("Explain", panel.object(), data.box({"tutorial", "explain"}), data.caption("tutorialExplain"));
    bp::Button& start = AddButton("Start", panel.object(), data.box({"tutorial", "start"}),
                                  data.sprite({"ui", "buttons", "pink"}), nullptr);
    AddButtonCaption(start, data.pair({"tutorial", "startCaption", "size"}), data.caption("tutorialStart"));

    // Added before the click handlers are bound, since both of them hold a Ref to it.
    auto& tutorial = panelRoot.add<Tutorial>();
    tutorial.playmanager = play.object().ref();
    // Copies the pointer as it is now; a jacket made later would not be seen here. The default
    // picture goes with it because the HUD creates the jacket empty.
    tutorial.JacketImage = play.jacket;
    tutorial.defaultJacketSprite = data.sprite({"ui", "icons", "music"});
    start.onClick.add([panelBehaviour = bp::Ref<Tutorial>(&tutorial)] {
        if (panelBehaviour) panelBehaviour->tutorial();
    });
    bp::Button& back = AddButton("Back", panel.object(), data.box({"tutorial", "back"}),
                                 data.sprite({"ui", "buttons", "blue"}), nullptr);
    AddButtonCaption(back, data.pair({"tutorial", "backCaption", "size"}), data.caption("back"));
    // Going home passes through the Tutorial component, not straight to a scene change as the Yes
    // button of the pause pop-up does.
    back.onClick.add([panelBehaviour = bp::Ref<Tutorial>(&tutorial)] {
        if (panelBehaviour) panelBehaviour->BackHome();
    });
}

}  // namespace layouts::playgame
