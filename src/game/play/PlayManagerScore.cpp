// Score, combo, signs, end-of-song bonuses, clear flags and the result keys.
#include <algorithm>
#include <climits>

#include "game/audio/SoundManager.h"
#include "game/play/PlayManager.h"
#include "game/state/CommonManager.h"
#include "game/state/HousePurchased.h"
#include "game/state/MoneyScript.h"
#include "game/state/SoundFileConst.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredChoice.h"
#include "platform/core/Engine.h"
#include "platform/device/Random.h"
#include "platform/store/SettingsStore.h"
#include "rules/PlayLog.h"

namespace SystemConst = Common::SystemConst;
using Sound::SoundFileConst;

namespace {

// Truncated toward zero and kept within int, however large the score grew.
int WholePart(float value) { return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)); }

// A missing entry (a corrupt outfit or house number) pays at the plain rate.
float RateAt(const std::vector<float>& rates, int index) {
    return index >= 0 && index < static_cast<int>(rates.size()) ? rates[index] : 1.0f;
}

}  // namespace

void PlayManager::RefreshGauge() {
    if (Gage) Gage->fillAmount = currentScore / maxScore;
}

void PlayManager::Combo(int combos) {
    if (combos % 10 == 0 && !(ComboTextObj && ComboTextObj->activeSelf())) {
        if (comboText) comboText->setText(std::to_string(combos));
        startTask(ComboText());
        SeNonStop(bp::Random::range(0, 99) % 2 == 0 ? SoundFileConst::Success3 : SoundFileConst::Success4);
    }
    if (combos > maxcombo) maxcombo = combos;
}

bp::Task PlayManager::ComboText() {
    bp::Ref<bp::Object> popup = ComboTextObj;
    if (popup) popup->setActive(true);
    co_await bp::waitSeconds(1.5f);
    if (popup) popup->setActive(false);
}

void PlayManager::OKanimation() {
    if (!OK) return;
    OK->setActive(false);
    OK->setActive(true);
    startTask(DelayMethod(0.2f, [this] {
        if (OK) OK->setActive(false);
    }));
}

void PlayManager::NGanimation() {
    if (NG) {
        NG->setActive(false);
        NG->setActive(true);
        startTask(DelayMethod(0.2f, [this] {
            if (NG) NG->setActive(false);
        }));
    }
    if (combo != 0) SeNonStop(misscheck ? SoundFileConst::OjamaMiss : SoundFileConst::Miss);
    combo = 0;
    misscheck = false;
    fullCombo = false;
}

void PlayManager::LevelCheck() {
    comboReward = rules::ComboReward(tally.maxCombo, tally.fullCombo);
    currentScore = static_cast<float>(rules::FinalScore(rules::LevelOf(level), tally));
}

void PlayManager::ScoreUp() { scoreResult = Earnings(); }

float PlayManager::Earnings() const {
    const int house =
        HouseFlag::HousePurchased::ConvertToNumber(StoredChoice::SelectedHouse(bp::Engine::current().settings()));
    return static_cast<float>(rules::Earnings(rules::FinalScore(rules::LevelOf(level), tally), 0,
                                              RateAt(clothRate, CM ? CM->ClothNum : 0), RateAt(backgroundRate, house)));
}

void PlayManager::setPlayRecord() {
    auto& store = bp::Engine::current().settings();
    store.setString(SystemConst::PlayMusic, Title);
    store.setString(SystemConst::Difficulty, level);
    store.setInt(SystemConst::Score, WholePart(scoreResult));
    store.setFloat(SystemConst::Score, currentScore);
    store.setInt(SystemConst::Successes, successNum);
    store.setInt(SystemConst::Failures, failureNum);
    store.setInt(SystemConst::Avoidances, ojamaNum);
    store.setInt(SystemConst::CostumeSused, CM ? CM->ClothNum : 0);
    store.setInt(SystemConst::MAX_COMBO, maxcombo);
    store.setString(SystemConst::Performance, rules::EncodePlayLog({MusicChartNum, OffsetTicks(), judgedTaps, {}}));
}

void PlayManager::SetMusicClearFlag() {
    if (currentScore <= 0 || !CM) return;
    using MusicNum::MusicNumber;
    auto& store = bp::Engine::current().settings();
    auto mark = [&](MusicNumber::MusicFlag& flags, std::string_view key) {
        flags = MusicNumber::ConvertToMusicFlag(flags | CM->MusicNum);
        store.setInt(key, flags);
    };
    switch (CM->MusicDifficulty) {
        case MusicNumber::easy: mark(CM->EasyClearFlag, SystemConst::EASY_CLEAR); break;
        case MusicNumber::normal: mark(CM->NormalClearFlag, SystemConst::NORMAL_CLEAR); break;
        case MusicNumber::hard: mark(CM->HardClearFlag, SystemConst::HARD_CLEAR); break;
    }
}

void PlayManager::setResultNum() {
    if (Coin) Coin->setText(FormatN0(WholePart(scoreResult)));
    if (Success) Success->setText(std::to_string(successNum));
    if (Failure) Failure->setText(std::to_string(failureNum));
    if (Avoid) Avoid->setText(std::to_string(ojamaNum));
    if (maxCombo) maxCombo->setText(std::to_string(maxcombo));
}
