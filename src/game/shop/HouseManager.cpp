/*
 * Runs the house shop: taps, buying in order, the home backdrop with its name plate, and the
 * storing of owned and chosen houses. SelectProduct loads the backdrop into SelectedImage, then
 * opens the popup for a locked house, selects an owned one, or moves to the outfit view if the
 * tile is already selected. Every selection ends in UpdateCommonSelected, which stores the choice.
 */
#include "game/shop/HouseManager.h"

#include "game/audio/ButtonSE.h"
#include "game/home/HomeClothScript.h"
#include "game/home/HomeViewManager.h"
#include "game/settings/LanguageManager.h"
#include "game/shop/RequiredFields.h"
#include "game/state/CommonManager.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "game/widgets/PopUpButton.h"
#include "platform/core/Engine.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"

using HouseFlag::HousePurchased;

namespace {

// One name serves twice: as the end of the backdrop's path and as the key of the house's caption.
std::string HouseNameOf(int bit) { return HousePurchased::ToString(HousePurchased::ConvertToEnum(bit)); }

std::shared_ptr<const bp::Sprite> Backdrop(int houseFlag) {
    return bp::Resources::load<bp::Sprite>(HouseManager::BackdropPath(houseFlag));
}

}  // namespace

std::string HouseManager::BackdropPath(int houseFlag) { return std::string(HOME_PATH) + HouseNameOf(houseFlag); }

bool HouseManager::CheckOwnFields() {
    return RequiredFieldsSet("HouseManager",
                             {{"HomeClothScript", bool(HomeClothScript)}, {"houseName", bool(houseName)}});
}

void HouseManager::GetInitParam() {
    PurchasedFlag = CommonManager->HousePurchasedFlag;
    const std::string name = HouseNameOf(CommonManager->HouseSelectedFlag);
    // Kept in SelectedImage as well as shown: when the stored house's tile starts, SetInitSelect
    // selects it without loading a picture, and SetSelectFrame copies this one to the view.
    SelectedImage = Backdrop(CommonManager->HouseSelectedFlag);
    SetHouseName(name);
    ViewImage->sprite = SelectedImage;
}

void HouseManager::SetHouseName(const std::string& name) { houseName->sprite = LanguageManager::Caption(name); }

std::shared_ptr<const bp::Sprite> HouseManager::ProductName(const IProduct& product) const {
    return LanguageManager::Caption(HouseNameOf(product.IntFlag()));
}

void HouseManager::SelectProduct(IProduct& product) {
    if (!wired) return;
    const auto bit = HousePurchased::ConvertToEnum(product.IntFlag());
    const std::string name = HouseNameOf(bit);
    SelectedImage = Backdrop(bit);
    if (!IsUnRock(product)) {
        SetPopUp(product);
        popUpButton->PopUpActive();
        ButtonSE->StringSE();
    } else if (SelectedProduct == &product) {
        HomeClothScript->SetCharacterHome(bit);
        HomeViewManager->ChangeView(::HomeViewManager::ClothView);
    } else {
        SetSelectFrame(product);
        HomeClothScript->SetCharacterHome(bit);
        SetHouseName(name);
    }
}

// Only the next house in order can be bought: the owned houses are always
// the lowest bits, so the next one's bit is the owned set plus one.
void HouseManager::SetPopUp(IProduct& product) {
    ShowPopUpProduct(product);
    // Cleared before the tests, so a product offered earlier does not stay bound when this one
    // cannot be bought.
    BuyBtn->onClick.clear();
    const bool affordable = CommonManager->MoneyNum >= product.Price();
    // With three houses owned the set is 1 + 2 + 4 = 7, so only the house with bit 8 passes; 16
    // has to wait.
    const bool next = PurchasedFlag + 1 == product.IntFlag();
    if (affordable && next) OfferBuy(product);
    else BuyBtn->setInteractable(false);
    // Being out of order is named before lack of money, since more money alone would not make that
    // house buyable.
    ShowNotice(!next ? OutOfOrderNotice.get() : !affordable ? NoMoneyNotice.get() : nullptr);
}

void HouseManager::Buy(IProduct& product) {
    if (!wired) return;
    const auto bit = HousePurchased::ConvertToEnum(product.IntFlag());
    HomeClothScript->SetCharacterHome(bit);
    SetHouseName(HouseNameOf(bit));
    AbstractShopManager::Buy(product);
}

// Needs no SaveEvent run of its own: it is reached from within the one in the base class's Buy,
// together with the payment.
void HouseManager::UpdateCommonPurchased() {
    CommonManager->HousePurchasedFlag = HousePurchased::ConvertToEnum(PurchasedFlag);
    bp::Engine::current().settings().setInt(Common::SystemConst::PurchasedHouse, PurchasedFlag);
}

void HouseManager::UpdateCommonSelected() {
    const int bit = SelectedProduct->IntFlag();
    CommonManager->HouseSelectedFlag = HousePurchased::ConvertToEnum(bit);
    // After a purchase this comes when Buy's run has already ended, so the choice is saved
    // separately from the payment. The bit is captured by value and does not depend on the tile.
    SaveEvent::Run("the choice of a house",
                   [bit] { bp::Engine::current().settings().setInt(Common::SystemConst::SelectedHouse, bit); });
}
