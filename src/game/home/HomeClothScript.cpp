#include "game/home/HomeClothScript.h"

#include "game/shop/ClothManager.h"
#include "game/shop/RequiredFields.h"
#include "game/state/CommonManager.h"

void HomeClothScript::onStart() {
    CommonManager = ::CommonManager::Instance();
    const bool gradesSet = ClothGrades[0] && ClothGrades[1] && ClothGrades[2] && ClothGrades[3];
    // At start she wears the outfit in use (its tile selects itself); the
    // grade's picture is shown once a house is chosen.
    RequiredFieldsSet(
        "HomeClothScript",
        {{"CommonManager", bool(CommonManager)}, {"ClothManager", bool(ClothManager)}, {"ClothGrades", gradesSet}});
}

// Choosing a house clears the outfit choice on screen (ClothNum keeps the
// last outfit): no tile selected and the decision button off.
void HomeClothScript::SetCharacterHome(HouseFlag::HousePurchased::HousePurchasedBit flag) {
    if (IProduct* selected = ClothManager->SelectedProduct) {
        selected->SetUnSelectFrame();
        ClothManager->SelectedProduct = nullptr;
    }
    ClothManager->DecisionBtnFalse();
    ClothManager->SetCharacterImage(ClothGrades[static_cast<std::size_t>(Grade(flag))]);
}

int HomeClothScript::Grade(HouseFlag::HousePurchased::HousePurchasedBit flag) {
    using H = HouseFlag::HousePurchased;
    // The bounds are tested from lowest to highest and each belongs to the grade above it: retroA
    // itself gives 1, goldhouse gives 3.
    if (flag < H::retroA) return 0;
    if (flag < H::palatialresidenceA) return 1;
    if (flag < H::goldhouse) return 2;
    return 3;
}
