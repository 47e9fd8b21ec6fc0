/*
 * Applies earnings and costs to the one balance held in CommonManager and writes each new balance
 * to the settings store. Both directions compute in 64 bits and pass through Bounded before the
 * balance is assigned, so memory and store get the same clamped number. The state is looked up
 * lazily through State(), and without one a change does nothing.
 */
#include "game/state/MoneyScript.h"

#include <algorithm>

#include "game/state/CommonManager.h"
#include "game/state/StoreKeys.h"
#include "platform/store/SettingsStore.h"

void MoneyScript::onStart() {
    if (State() && MoneyText) printMoney(commonManager->MoneyNum);
}

// Found on first use as well, so a payment made before this wallet's first
// frame is not lost.
CommonManager* MoneyScript::State() {
    if (!commonManager) commonManager = CommonManager::Instance();
    return commonManager;
}

int MoneyScript::Bounded(std::int64_t amount) { return static_cast<int>(std::clamp<std::int64_t>(amount, MIN, MAX)); }

void MoneyScript::AddMoney(int num) {
    if (State()) AddTo(*commonManager, num);
}

void MoneyScript::AddTo(CommonManager& state, std::int64_t num) {
    // Widened before the sum: 2,000,000,000 + 500,000,000 does not fit an int, but here it is
    // exact and clamps to MAX.
    state.MoneyNum = Bounded(static_cast<std::int64_t>(state.MoneyNum) + num);
    bp::Engine::current().settings().setInt(Common::SystemConst::Money, state.MoneyNum);
}

void MoneyScript::SubMoney(int num) {
    if (!State()) return;
    // A cost above the balance is not refused: 300 - 500 gives -200, which becomes MIN.
    commonManager->MoneyNum = Bounded(static_cast<std::int64_t>(commonManager->MoneyNum) - num);
    printMoney(commonManager->MoneyNum);
    bp::Engine::current().settings().setInt(Common::SystemConst::Money, commonManager->MoneyNum);
}

void MoneyScript::printMoney(int num) {
    if (bp::Text* text = MoneyText.get()) text->setText(FormatN0(num));
}

std::string FormatN0(std::int64_t value) {
    const bool negative = value < 0;
    // Digits of the magnitude, least significant first; safe for the most negative value.
    std::string digits;
    // The empty() test lets zero through once, so 0 gives "0".
    for (std::int64_t rest = value; digits.empty() || rest != 0; rest /= 10) {
        const int digit = static_cast<int>(rest % 10);
        digits += static_cast<char>('0' + (digit < 0 ? -digit : digit));
    }
    std::string out;
    for (std::size_t i = digits.size(); i-- > 0;) {
        out += digits[i];
        // For 1234567 commas follow the digits at i = 6 and i = 3; i > 0 prevents a trailing one.
        if (i > 0 && i % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}
