#pragma once
// An outfit tile; no outfit tile starts selected.
#include "game/shop/AbstractProduct.h"
#include "game/state/ClothPurchased.h"

class ClothManager;

class ClothProduct : public AbstractProduct {
public:
    ClothFlag::ClothPurchased::ClothPurchasedBit flag{};
    bp::Ref<::ClothManager> ClothManager;

    void onStart() override;

protected:
    void SetManager() override;
};
