#pragma once
// The outfit shop: eleven outfits, bought in any order whenever the money
// suffices. The chosen outfit lasts for the run only; tapping it again
// moves on to the song list.
#include <memory>

#include "game/shop/AbstractShopManager.h"
#include "platform/render/Sprite.h"

class ClothManager : public AbstractShopManager {
public:
    ClothManager() : AbstractShopManager("ClothManager") {}

    static constexpr const char* CLOTH_PATH = "character/";
    static constexpr const char* CLOTH_TYPE = "A";

    bp::Ref<bp::Button> DecisionBtn;

    void SelectProduct(IProduct& product) override;
    // Called by each tile at its start: the outfit she wears starts selected,
    // so the decision button leads to the songs at once.
    void SelectOutfitInUse(IProduct& product);
    void SetCharacterImage(std::shared_ptr<const bp::Sprite> sprite);
    void DecisionBtnFalse();

protected:
    void GetInitParam() override;
    void UpdateCommonPurchased() override;
    void UpdateCommonSelected() override;
    bool CheckOwnFields() override;

private:
    static std::shared_ptr<const bp::Sprite> OutfitPicture(const IProduct& product);
};
