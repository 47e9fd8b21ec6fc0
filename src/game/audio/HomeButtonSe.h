#pragma once
// Outfit buttons of the home screen: a bought outfit says its voice once for
// each new choice; the shared manager remembers the outfit voiced last.
#include "game/audio/SoundManager.h"
#include "game/state/ClothPurchased.h"
#include "game/state/CommonManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class HomeButtonSeManager : public bp::Behaviour {
public:
    ClothFlag::ClothPurchased::ClothPurchasedBit selectedFlag{};
};

class HomeButtonSe : public bp::Behaviour {
public:
    bp::Ref<SoundManager> sm;
    bp::Ref<CommonManager> cm;
    ClothFlag::ClothPurchased::ClothPurchasedBit flag{};
    ClothFlag::ClothPurchased::ClothPurchasedBit getflag{};
    bp::Ref<::HomeButtonSeManager> HomeButtonSeManager;

    void onStart() override;

    void CostumeClick();
    void FlagCheck();
};
