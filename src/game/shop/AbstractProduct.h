#pragma once
// A shop tile: a product picture in a frame, with an overlay for "not
// selected" and a lock for "not owned". A tap asks the shop to react.
#include "game/shop/IProduct.h"
#include "game/shop/IShopManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class AbstractProduct : public bp::Behaviour, public IProduct {
public:
    bp::Ref<bp::Image> product;
    bp::Ref<bp::Image> frame;
    bp::Ref<bp::Image> unSelected;
    bp::Ref<bp::Image> rock;

    void Price(int value) override { price_ = value; }
    int Price() const override { return price_; }
    void IntFlag(int value) override { intFlag_ = value; }
    int IntFlag() const override { return intFlag_; }
    void SetSelectFrame() override;
    void SetUnSelectFrame() override;
    void SetRockFrame() override;

    void OnClick();

protected:
    // The tile and its shop belong to one view and go with it.
    IShopManager* Manager = nullptr;
    virtual void SetManager() = 0;
    // Checks the pictures once; false (and logged) when one is missing.
    bool CheckPictures(const char* owner) const;

private:
    void Show(bool unSelectedOn, bool rockOn);

    int price_ = 0;
    int intFlag_ = 0;
};
