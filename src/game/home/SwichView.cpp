/*
 * A tap asks the home view manager for the view set in NextView; without a manager nothing is
 * switched.
 */
#include "game/home/SwichView.h"

#include "game/shop/RequiredFields.h"
#include "game/songs/MusicManager.h"

void SwichView::onStart() { RequiredFieldsSet("SwichView", {{"HomeViewManager", bool(HomeViewManager)}}); }

void SwichView::OnClick() {
    if (HomeViewManager) HomeViewManager->ChangeView(NextView);
}

void SwichView::OnClickBackHome(MusicManager& musicManager) {
    OnClick();
    musicManager.BackClothScene();
}
