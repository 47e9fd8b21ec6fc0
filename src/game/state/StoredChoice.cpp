#include "game/state/StoredChoice.h"

#include <bit>
#include <string>
#include <string_view>

#include "game/state/ClothPurchased.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace SystemConst = Common::SystemConst;

namespace StoredChoice {
namespace {

template <class Valid>
int Checked(const bp::SettingsStore& store, std::string_view key, int fallback, Valid valid) {
    const int value = store.getInt(key, fallback);
    if (valid(value)) return value;
    bp::Log::warning("settings: \"" + std::string(key) + "\" holds " + std::to_string(value) +
                     ", out of its range; read as " + std::to_string(fallback));
    return fallback;
}

bool Below(int value, int count) { return value >= 0 && value < count; }

}  // namespace

Language::LanguageConst::LanguageEnum Language(const bp::SettingsStore& store,
                                               Language::LanguageConst::LanguageEnum fallback) {
    using L = Language::LanguageConst;
    return L::ConvertToEnum(Checked(store, SystemConst::Language, fallback,
                                    [](int value) { return Below(value, L::TRADITIONAL_CHINESE + 1); }));
}

HouseFlag::HousePurchased::HousePurchasedBit SelectedHouse(const bp::SettingsStore& store) {
    using H = HouseFlag::HousePurchased;
    return H::ConvertToEnum(Checked(store, SystemConst::SelectedHouse, H::corrugatedboardA, [](int value) {
        return value > 0 && std::has_single_bit(static_cast<unsigned>(value)) &&
               std::countr_zero(static_cast<unsigned>(value)) < static_cast<int>(H::Names.size());
    }));
}

int Icon(const bp::SettingsStore& store) {
    return Checked(store, SystemConst::ICON_ID_KEY, 0, [](int value) { return Below(value, IconCount); });
}

int Outfit(const bp::SettingsStore& store) {
    return Checked(store, SystemConst::CostumeSused, 0, [](int value) {
        return Below(value, static_cast<int>(ClothFlag::ClothPurchased::Names.size()));
    });
}

}  // namespace StoredChoice
