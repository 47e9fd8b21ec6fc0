/*
 * Switches between the outfit, house and song views, with currentView as the one to hide next.
 * onStart must set currentView before ChangeView can work, since ChangeView returns while it is
 * empty. Each switch starts the fade tasks, hides the old view and then sets the objects for the
 * new one.
 */
#include "game/home/HomeViewManager.h"

#include "game/scenes/FadeView.h"
#include "game/shop/RequiredFields.h"
#include "game/state/CommonManager.h"
#include "platform/core/Object.h"

void HomeViewManager::onStart() {
    CommonManager = ::CommonManager::Instance();
    if (!RequiredFieldsSet("HomeViewManager", {{"CommonManager", bool(CommonManager)},
                                               {"FadeView", bool(FadeView)},
                                               {"clothView", bool(clothView)},
                                               {"houseView", bool(houseView)},
                                               {"musicView", bool(musicView)},
                                               {"homeView", bool(homeView)}}))
        return;
    if (CommonManager->musicFlag) {
        currentView = musicView;
        ChangeView(MusicView);
        // Cleared after use, so the next start opens on the outfit view unless the flag is set
        // again.
        CommonManager->musicFlag = false;
    } else {
        currentView = clothView;
    }
}

void HomeViewManager::ChangeView(ViewType type) {
    if (!FadeView || !currentView) return;
    FadeView->startTask(FadeView->FadeOutTask());
    FadeView->startTask(FadeView->FadeInTask());
    // Needed for the MusicView case, which does not itself hide the outfit or house view.
    currentView->setActive(false);
    switch (type) {
        case MusicView:
            homeView->setActive(false);
            musicView->setActive(true);
            currentView = musicView;
            break;
        case HouseView:
            homeView->setActive(true);
            houseView->setActive(true);
            clothView->setActive(false);
            musicView->setActive(false);
            currentView = houseView;
            break;
        case ClothView:
            homeView->setActive(true);
            clothView->setActive(true);
            houseView->setActive(false);
            musicView->setActive(false);
            currentView = clothView;
            break;
    }
}
