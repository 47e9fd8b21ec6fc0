/*
 * Carries what the shops share: the owned products as bits, the buy popup and the move of the
 * selected look from tile to tile. A concrete SelectProduct first sets SelectedImage, from which
 * both popup and view take their picture, then either opens the popup through SetPopUp or calls
 * SetSelectFrame. The buy button leads to Buy, which records the product and takes the money in
 * one SaveEvent run and, if that was kept, selects the product.
 */
#include "game/shop/AbstractShopManager.h"

#include "game/audio/ButtonSE.h"
#include "game/home/HomeViewManager.h"
#include "game/shop/RequiredFields.h"
#include "game/state/CommonManager.h"
#include "game/state/MoneyScript.h"
#include "game/state/SaveEvent.h"
#include "game/widgets/PopUpButton.h"
#include "platform/core/Object.h"

void AbstractShopManager::onCreate() {
    CommonManager = ::CommonManager::Instance();
    const bool shared = RequiredFieldsSet(shopName_, {{"CommonManager", bool(CommonManager)},
                                                      {"PopupImage", bool(PopupImage)},
                                                      {"PopupPrice", bool(PopupPrice)},
                                                      {"BuyBtn", bool(BuyBtn)},
                                                      {"popUpButton", bool(popUpButton)},
                                                      {"ButtonSE", bool(ButtonSE)},
                                                      {"HomeViewManager", bool(HomeViewManager)},
                                                      {"ViewImage", bool(ViewImage)},
                                                      {"MoneyScript", bool(MoneyScript)}});
    // Run before the results are joined, so a missing shared reference does not keep the shop's
    // own from being checked and logged.
    const bool own = CheckOwnFields();
    wired = shared && own;
    if (wired) GetInitParam();
}

// With 7 owned, flag 4 gives 7 & 4 = 4 and the tile is open; with 3 owned it gives 0 and the tile
// is locked.
void AbstractShopManager::SetUnRock(IProduct& product, int flag) {
    if ((flag & PurchasedFlag) == flag) product.SetUnSelectFrame();
    else product.SetRockFrame();
}

void AbstractShopManager::SetInitSelect(IProduct& product) {
    if (wired && CommonManager->HouseSelectedFlag == product.IntFlag()) SetSelectFrame(product);
}

bool AbstractShopManager::IsUnRock(const IProduct& product) const {
    return (PurchasedFlag | product.IntFlag()) == PurchasedFlag;
}

void AbstractShopManager::UpdatePurchased(IProduct& product) {
    PurchasedFlag |= product.IntFlag();
    UpdateCommonPurchased();
}

void AbstractShopManager::SetSelectFrame(IProduct& product) {
    ViewImage->sprite = SelectedImage;
    // The old tile is reset before the new one is set, so choosing the same tile again leaves it
    // selected.
    if (SelectedProduct) SelectedProduct->SetUnSelectFrame();
    product.SetSelectFrame();
    // Must precede UpdateCommonSelected, whose overrides read the product from here.
    SelectedProduct = &product;
    UpdateCommonSelected();
}

void AbstractShopManager::ShowPopUpProduct(const IProduct& product) {
    PopupImage->sprite = SelectedImage;
    if (PopupName) {
        PopupName->sprite = ProductName(product);
        PopupName->setEnabled(PopupName->sprite != nullptr);
    }
    PopupPrice->setText(FormatN0(product.Price()));
}

void AbstractShopManager::OfferBuy(IProduct& product) {
    BuyBtn->setInteractable(true);
    // Drops the product of an earlier popup, which the same tap would otherwise buy too.
    BuyBtn->onClick.clear();
    BuyBtn->onClick.add([this, &product] { Buy(product); });
}

void AbstractShopManager::ShowNotice(bp::Object* shown) {
    for (bp::Object* notice : {NoMoneyNotice.get(), OutOfOrderNotice.get()})
        if (notice) notice->setActive(notice == shown);
}

void AbstractShopManager::SetPopUp(IProduct& product) {
    ShowPopUpProduct(product);
    if (CommonManager->MoneyNum < product.Price()) {
        BuyBtn->setInteractable(false);
        ShowNotice(NoMoneyNotice.get());
        return;
    }
    ShowNotice(nullptr);
    OfferBuy(product);
}

// The buy button is spent at once: a second tap while the popup closes must
// not pay again.
void AbstractShopManager::Buy(IProduct& product) {
    if (!wired) return;
    BuyBtn->onClick.clear();
    BuyBtn->setInteractable(false);
    // UpdatePurchased changes the set within the run, so a copy is kept for the case that the run
    // fails.
    const int owned = PurchasedFlag;
    const bool kept = SaveEvent::Run("a purchase", [&] {
        UpdatePurchased(product);
        MoneyScript->SubMoney(product.Price());
    });
    if (kept) {
        SetSelectFrame(product);
    } else {
        PurchasedFlag = owned;
        MoneyScript->printMoney(CommonManager->MoneyNum);
    }
    // The call that opened the popup also closes it, whether or not the purchase was kept.
    popUpButton->PopUpActive();
}
