#pragma once
// A shop: the set of bought products as bits, the buy popup with its picture,
// price and buy button, and the one selected tile. The concrete shops say
// what "bought" and "selected" mean and where they are kept.
#include <memory>
#include <string_view>

#include "game/shop/IProduct.h"
#include "game/shop/IShopManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ButtonSE;
class CommonManager;
class HomeViewManager;
class MoneyScript;
class PopUpButton;

class AbstractShopManager : public bp::Behaviour, public IShopManager {
public:
    // Set up with the scene.
    bp::Ref<bp::Image> PopupImage;
    // The product's name on the popup, for a shop whose products have one.
    bp::Ref<bp::Image> PopupName;
    bp::Ref<bp::Text> PopupPrice;
    bp::Ref<bp::Button> BuyBtn;
    bp::Ref<PopUpButton> popUpButton;
    bp::Ref<::ButtonSE> ButtonSE;
    bp::Ref<::HomeViewManager> HomeViewManager;
    bp::Ref<bp::Image> ViewImage;
    bp::Ref<::MoneyScript> MoneyScript;
    // Optional: the popup's reasons why the buy button is off; the house
    // shop alone sells in order.
    bp::Ref<bp::Object> NoMoneyNotice;
    bp::Ref<bp::Object> OutOfOrderNotice;

    // The tile in the selected look; it belongs to this shop's view.
    IProduct* SelectedProduct = nullptr;

    // Finds the game state and loads the shop's state, before any tile starts.
    void onCreate() override;

    void SetUnRock(IProduct& product, int flag) final;
    void SetInitSelect(IProduct& product) final;
    void Buy(IProduct& product) override;

    int Purchased() const { return PurchasedFlag; }

protected:
    // name: the concrete shop's, for the start-up check's messages.
    explicit AbstractShopManager(const char* name) : shopName_(name) {}

    std::shared_ptr<const bp::Sprite> SelectedImage;
    bp::Ref<::CommonManager> CommonManager;
    int PurchasedFlag = 0;

    virtual void GetInitParam() = 0;
    virtual void UpdateCommonPurchased() = 0;
    virtual void UpdateCommonSelected() = 0;
    virtual void SetPopUp(IProduct& product);
    // The caption naming the product in the player's language; none by default.
    virtual std::shared_ptr<const bp::Sprite> ProductName(const IProduct&) const { return nullptr; }
    // The references of the concrete shop; false (and logged) when one is missing.
    virtual bool CheckOwnFields() = 0;

    bool IsUnRock(const IProduct& product) const;
    void UpdatePurchased(IProduct& product);
    void SetSelectFrame(IProduct& product);
    // Fills the popup's picture, name and price.
    void ShowPopUpProduct(const IProduct& product);
    // The buy button calls Buy(product) alone.
    void OfferBuy(IProduct& product);
    // Shows one of the reasons for an off buy button, or none.
    void ShowNotice(bp::Object* shown);

    // True once every reference was found at creation.
    bool wired = false;

private:
    const char* shopName_;
};
