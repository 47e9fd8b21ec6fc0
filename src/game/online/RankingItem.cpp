#include "game/online/RankingItem.h"

#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

void RankingItem::ChangeUserName() {
    bp::Engine::current().settings().setString(Common::SystemConst::USER_NAME, myName->text());
}

std::string RankingItem::FormatScore(std::int64_t score) {
    const bool negative = score < 0;
    // Digits of the magnitude, least significant first; safe for the most negative value.
    std::string digits;
    for (std::int64_t rest = score; digits.empty() || rest != 0; rest /= 10) {
        const int digit = static_cast<int>(rest % 10);
        digits += static_cast<char>('0' + (digit < 0 ? -digit : digit));
    }
    std::string out;
    for (std::size_t i = digits.size(); i-- > 0;) {
        out += digits[i];
        if (i > 0 && i % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}
