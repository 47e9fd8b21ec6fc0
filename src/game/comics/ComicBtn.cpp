/*
 * Hands the button's month to the manager before opening the popup; with either reference missing,
 * a click does nothing.
 */
#include "game/comics/ComicBtn.h"

#include "game/state/RequiredReference.h"

void ComicBtn::onStart() {
    RequiredReference::Check(static_cast<bool>(ComicManager), "ComicBtn", "ComicManager");
    RequiredReference::Check(static_cast<bool>(PopUpButton), "ComicBtn", "PopUpButton");
}

void ComicBtn::OnClick() {
    if (!ComicManager || !PopUpButton) return;
    ComicManager->SetPopUp(month);
    PopUpButton->PopUpActive();
}
