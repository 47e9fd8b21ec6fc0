#pragma once
// A house tile; the tile of the stored house starts selected.
#include "game/shop/AbstractProduct.h"
#include "game/state/HousePurchased.h"

class HouseManager;

class HouseProduct : public AbstractProduct {
public:
    HouseFlag::HousePurchased::HousePurchasedBit flag{};
    bp::Ref<::HouseManager> HouseManager;

    void onStart() override;

protected:
    void SetManager() override;
};
