/*
 * Next and back button taps go to the comic manager, which is checked at start and on each tap.
 */
#include "game/comics/TransComic.h"

#include "game/state/RequiredReference.h"

void TransComic::onStart() { RequiredReference::Check(static_cast<bool>(ComicManager), "TransComic", "ComicManager"); }

void TransComic::OnClickNext() {
    if (ComicManager) ComicManager->GoNext();
}

void TransComic::OnClickBack() {
    if (ComicManager) ComicManager->GoBack();
}
