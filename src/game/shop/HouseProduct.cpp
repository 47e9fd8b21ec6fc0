/*
 * Readies a house tile at its start, once its references are found.
 */
#include "game/shop/HouseProduct.h"

#include "game/shop/HouseManager.h"
#include "game/shop/RequiredFields.h"

void HouseProduct::onStart() {
    SetManager();
    if (!RequiredFieldsSet("HouseProduct", {{"HouseManager", Manager != nullptr}}) || !CheckPictures("HouseProduct"))
        return;
    IntFlag(flag);
    Manager->SetUnRock(*this, flag);
    // Last, because it compares IntFlag with the stored house and because SetUnRock would
    // overwrite the selected look.
    Manager->SetInitSelect(*this);
}

void HouseProduct::SetManager() { Manager = HouseManager.get(); }
