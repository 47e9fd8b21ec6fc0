#pragma once
// A shop: reacts to taps on its tiles, buys, and gives each tile its look.
class IProduct;

class IShopManager {
public:
    virtual ~IShopManager() = default;

    virtual void SelectProduct(IProduct& product) = 0;
    virtual void Buy(IProduct& product) = 0;
    virtual void SetUnRock(IProduct& product, int index) = 0;
    virtual void SetInitSelect(IProduct& product) = 0;
};
