#pragma once
// The girl on the home screen: she opens in the outfit in use; once a house
// is chosen her picture follows its grade and the outfit selection clears.
#include <array>
#include <memory>

#include "game/state/HousePurchased.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class ClothManager;
class CommonManager;

class HomeClothScript : public bp::Behaviour {
public:
    bp::Ref<::CommonManager> CommonManager;
    bp::Ref<::ClothManager> ClothManager;
    std::array<std::shared_ptr<const bp::Sprite>, 4> ClothGrades;

    void onStart() override;

    void SetCharacterHome(HouseFlag::HousePurchased::HousePurchasedBit flag);

    // 0 below retroA, 1 below palatialresidenceA, 2 below goldhouse, else 3.
    static int Grade(HouseFlag::HousePurchased::HousePurchasedBit flag);
};
