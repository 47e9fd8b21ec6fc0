/*
 * Gives the outfit shop its reaction to taps: a locked outfit opens the buy popup, an owned one is
 * selected, and the one already selected leads to the music view. Both ways of selecting load
 * SelectedImage before they call the base class, which shows it. The owned set goes to
 * CommonManager and the settings, the selection to CommonManager alone.
 */
#include "game/shop/ClothManager.h"

#include "game/audio/ButtonSE.h"
#include "game/home/HomeViewManager.h"
#include "game/shop/RequiredFields.h"
#include "game/state/CommonManager.h"
#include "game/state/StoreKeys.h"
#include "game/widgets/PopUpButton.h"
#include "platform/core/Engine.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"

using ClothFlag::ClothPurchased;

bool ClothManager::CheckOwnFields() { return RequiredFieldsSet("ClothManager", {{"DecisionBtn", bool(DecisionBtn)}}); }

void ClothManager::GetInitParam() {
    // Off until an outfit is selected; this runs at creation, so SelectOutfitInUse can switch it
    // on when the tiles start.
    DecisionBtn->setInteractable(false);
    PurchasedFlag = CommonManager->ClothPurchasedFlag;
}

void ClothManager::SelectProduct(IProduct& product) {
    if (!wired) return;
    DecisionBtn->setInteractable(true);
    SelectedImage = OutfitPicture(product);
    if (!IsUnRock(product)) {
        SetPopUp(product);
        popUpButton->PopUpActive();
        ButtonSE->StringSE();
    } else if (SelectedProduct == &product) {
        HomeViewManager->ChangeView(::HomeViewManager::MusicView);
    } else {
        SetSelectFrame(product);
    }
}

void ClothManager::SelectOutfitInUse(IProduct& product) {
    // ClothNum holds a number while the tile carries a bit, so the bit is converted before they
    // are compared.
    if (!wired || !IsUnRock(product) || ClothPurchased::ConvertToNumber(product.IntFlag()) != CommonManager->ClothNum)
        return;
    SelectedImage = OutfitPicture(product);
    SetSelectFrame(product);
    DecisionBtn->setInteractable(true);
}

std::shared_ptr<const bp::Sprite> ClothManager::OutfitPicture(const IProduct& product) {
    // The outfit's name stands between the two constants: a name X loads "character/XA".
    const std::string name = ClothPurchased::ToString(ClothPurchased::ConvertToEnum(product.IntFlag()));
    return bp::Resources::load<bp::Sprite>(std::string(CLOTH_PATH) + name + CLOTH_TYPE);
}

void ClothManager::SetCharacterImage(std::shared_ptr<const bp::Sprite> sprite) {
    if (ViewImage) ViewImage->sprite = std::move(sprite);
}

void ClothManager::DecisionBtnFalse() {
    if (DecisionBtn) DecisionBtn->setInteractable(false);
}

void ClothManager::UpdateCommonPurchased() {
    CommonManager->ClothPurchasedFlag = ClothPurchased::ConvertToEnum(PurchasedFlag);
    bp::Engine::current().settings().setInt(Common::SystemConst::PurchasedCloth, PurchasedFlag);
}

void ClothManager::UpdateCommonSelected() {
    CommonManager->ClothNum = ClothPurchased::ConvertToNumber(SelectedProduct->IntFlag());
}
