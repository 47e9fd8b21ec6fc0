/*
 * Readies an outfit tile at its start, once its references are found.
 */
#include "game/shop/ClothProduct.h"

#include "game/shop/ClothManager.h"
#include "game/shop/RequiredFields.h"

void ClothProduct::onStart() {
    SetManager();
    if (!RequiredFieldsSet("ClothProduct", {{"ClothManager", Manager != nullptr}}) || !CheckPictures("ClothProduct"))
        return;
    IntFlag(flag);
    Manager->SetUnRock(*this, flag);
    // Last, because it reads IntFlag and because SetUnRock would overwrite the selected look.
    ClothManager->SelectOutfitInUse(*this);
}

void ClothProduct::SetManager() { Manager = ClothManager.get(); }
