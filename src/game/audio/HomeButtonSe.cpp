#include "game/audio/HomeButtonSe.h"

#include "platform/core/Engine.h"

using ClothFlag::ClothPurchased;

void HomeButtonSe::onStart() {
    sm = SoundManager::Instance();
    cm = CommonManager::Instance();
}

void HomeButtonSe::CostumeClick() {
    if (!cm || !sm || !HomeButtonSeManager) return;
    getflag = cm->ClothPurchasedFlag;
    if ((getflag | flag) != getflag) return;
    sm->StopSe();
    if (flag != HomeButtonSeManager->selectedFlag) {
        FlagCheck();
        HomeButtonSeManager->selectedFlag = flag;
    }
}

void HomeButtonSe::FlagCheck() {
    if (!sm) return;
    for (std::size_t bit = 0; bit < ClothPurchased::Names.size(); ++bit)
        if (flag == (1 << bit)) sm->StartSe(ClothPurchased::Names[bit]);
}
