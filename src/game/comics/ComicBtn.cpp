#include "game/comics/ComicBtn.h"

#include "platform/core/Log.h"

void ComicBtn::OnClick() {
    if (!ComicManager || !PopUpButton) {
        bp::Log::error("ComicBtn " + object().name + " has no comic manager or popup");
        return;
    }
    ComicManager->SetCartoon(ComicManager->LoadCartoon(month));
    ComicManager->monthIndex = month;
    ComicManager->SetVoice(month);
    PopUpButton->PopUpActive();
}
