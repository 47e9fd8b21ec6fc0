/*
 * Plays an outfit's voice when a bought outfit is clicked and differs from the one in the shared
 * selectedFlag.
 */
#include "game/audio/HomeButtonSe.h"

#include "game/state/RequiredReference.h"

using ClothFlag::ClothPurchased;

void HomeButtonSe::onStart() {
    sm = SoundManager::Instance();
    cm = CommonManager::Instance();
    using RequiredReference::Check;
    Check(static_cast<bool>(sm), "HomeButtonSe", "SoundManager");
    Check(static_cast<bool>(cm), "HomeButtonSe", "CommonManager");
    Check(static_cast<bool>(HomeButtonSeManager), "HomeButtonSe", "HomeButtonSeManager");
}

void HomeButtonSe::CostumeClick() {
    if (!cm || !sm || !HomeButtonSeManager) return;
    getflag = cm->ClothPurchasedFlag;
    // Passes only if flag adds no bit to the purchases: with binary 101 bought, 100 passes and 010
    // returns.
    if ((getflag | flag) != getflag) return;
    sm->StopSe();
    if (flag != HomeButtonSeManager->selectedFlag) {
        FlagCheck();
        HomeButtonSeManager->selectedFlag = flag;
    }
}

void HomeButtonSe::FlagCheck() {
    // Only a flag of exactly one bit finds a name; bit 2 plays Names[2].
    for (std::size_t bit = 0; bit < ClothPurchased::Names.size(); ++bit)
        if (flag == (1 << bit)) sm->StartSe(ClothPurchased::Names[bit]);
}
