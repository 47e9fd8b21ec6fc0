/*
 * Gathers the separate scene registrations, and that of the ranking dialog, which takes no scene
 * manager, into one call that main makes before it loads the first scene.
 */
#include "layouts/Scenes.h"

#include "layouts/BonusgameScene.h"
#include "layouts/ComicScene.h"
#include "layouts/HomeScene.h"
#include "layouts/LaunchScene.h"
#include "layouts/PlaygameScene.h"
#include "layouts/RankingDialog.h"
#include "layouts/TitleScene.h"

namespace layouts {

void RegisterScenes(bp::SceneManager& scenes) {
    RegisterLaunchScene(scenes);
    RegisterPlaygameScene(scenes);
    RegisterBonusgameScene(scenes);
    RegisterTitleScene(scenes);
    RegisterRankingDialog();
    RegisterHomeScene(scenes);
    RegisterComicScene(scenes);
}

}  // namespace layouts
