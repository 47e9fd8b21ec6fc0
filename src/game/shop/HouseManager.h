#pragma once
// The house shop: ten houses, bought strictly in order. The chosen house is
// the home backdrop with its name plate, sets the girl's look by its grade,
// and is stored at once; tapping it again moves on to the outfit view. The
// buy popup names the house.
#include <string>

#include "game/shop/AbstractShopManager.h"

class HomeClothScript;

class HouseManager : public AbstractShopManager {
public:
    HouseManager() : AbstractShopManager("HouseManager") {}

    static constexpr const char* HOME_PATH = "backdrop/home/";
    // The resource path of the home backdrop of a house (by its flag).
    static std::string BackdropPath(int houseFlag);

    bp::Ref<::HomeClothScript> HomeClothScript;
    bp::Ref<bp::Image> houseName;

    void SelectProduct(IProduct& product) override;
    void Buy(IProduct& product) override;

protected:
    void GetInitParam() override;
    void SetPopUp(IProduct& product) override;
    std::shared_ptr<const bp::Sprite> ProductName(const IProduct& product) const override;
    void UpdateCommonPurchased() override;
    void UpdateCommonSelected() override;
    bool CheckOwnFields() override;

private:
    void SetHouseName(const std::string& name);
};
