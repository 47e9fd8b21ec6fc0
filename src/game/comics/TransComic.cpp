#include "game/comics/TransComic.h"

void TransComic::OnClickNext() {
    if (ComicManager) ComicManager->GoNext();
}

void TransComic::OnClickBack() {
    if (ComicManager) ComicManager->GoBack();
}
