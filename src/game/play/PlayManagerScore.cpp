// The gauge, the end-of-song bonuses and pay, clear flags, the result keys
// and the result sheet.
#include <algorithm>
#include <climits>

#include "game/play/PlayManager.h"
#include "game/state/CommonManager.h"
#include "game/state/HousePurchased.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredChoice.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "rules/PlayLog.h"

namespace SystemConst = Common::SystemConst;

namespace {

// Truncated toward zero and kept within int, however large the score grew.
int WholePart(float value) { return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)); }

// A missing entry (a corrupt outfit or house number) pays at the plain rate.
float RateAt(const std::vector<float>& rates, int index) {
    // With three rates, index 2 reads the last one, while -1 and 3 both give 1.0.
    return index >= 0 && index < static_cast<int>(rates.size()) ? rates[index] : 1.0f;
}

}  // namespace

// Needs `gauge` assigned. A shown score of 450 under a ceiling of 900 fills half; a ceiling of
// zero leaves the gauge empty instead of dividing by it.
void PlayManager::RefreshGauge() { gauge->fillAmount = score.GaugeFill(); }

// Replaces the running score with the final one, so it belongs after the last verdict and before
// SetMusicClearFlag and SetPlayRecord, which both read `score.shown`.
void PlayManager::LevelCheck() {
    score.comboReward = rules::ComboReward(judging.tally.maxCombo, judging.tally.fullCombo);
    score.shown = static_cast<float>(rules::FinalScore(rules::LevelOf(chart.level), judging.tally));
}

// Stores the pay that SetPlayRecord and ShowResult read later; called after them, they would use
// the old amount.
void PlayManager::ScoreUp() { score.earnings = Earnings(); }

// Works the final score out again from the tally rather than from `score.shown`, so the result
// does not depend on LevelCheck having run. The house comes from the stored choice, the outfit
// from CommonManager, or outfit 0 without one.
float PlayManager::Earnings() const {
    const int house =
        HouseFlag::HousePurchased::ConvertToNumber(StoredChoice::SelectedHouse(bp::Engine::current().settings()));
    return static_cast<float>(rules::Earnings(rules::FinalScore(rules::LevelOf(chart.level), judging.tally), 0,
                                              RateAt(score.outfitRates, common ? common->ClothNum : 0),
                                              RateAt(score.houseRates, house)));
}

void PlayManager::SetPlayRecord() {
    auto& store = bp::Engine::current().settings();
    const rules::Tally& tally = judging.tally;
    store.setString(SystemConst::PlayMusic, chart.title);
    store.setString(SystemConst::Difficulty, chart.level);
    store.setInt(SystemConst::Score, WholePart(score.earnings));
    store.setFloat(SystemConst::Score, score.shown);
    store.setInt(SystemConst::Successes, tally.successes);
    store.setInt(SystemConst::Failures, tally.failures);
    store.setInt(SystemConst::Avoidances, tally.avoidances);
    store.setInt(SystemConst::CostumeSused, common ? common->ClothNum : 0);
    store.setInt(SystemConst::MAX_COMBO, tally.maxCombo);
    store.setString(SystemConst::Performance,
                    rules::EncodePlayLog({chart.number, judging.OffsetTicks(), judging.judgedTaps, {}}));
}

// A performance with no points clears nothing. Each difficulty keeps its own set of flags, and a
// difficulty outside the three cases changes none.
void PlayManager::SetMusicClearFlag() {
    if (score.shown <= 0 || !common) return;
    using MusicNum::MusicNumber;
    auto& store = bp::Engine::current().settings();
    // Takes the flags by reference so that CommonManager and the store end up with the same value.
    // The OR keeps earlier clears: flags 5 with song bit 2 become 7, and clearing that song again
    // leaves 7.
    auto mark = [&](MusicNumber::MusicFlag& flags, std::string_view key) {
        flags = MusicNumber::ConvertToMusicFlag(flags | common->MusicNum);
        store.setInt(key, flags);
    };
    switch (common->MusicDifficulty) {
        case MusicNumber::easy: mark(common->EasyClearFlag, SystemConst::EASY_CLEAR); break;
        case MusicNumber::normal: mark(common->NormalClearFlag, SystemConst::NORMAL_CLEAR); break;
        case MusicNumber::hard: mark(common->HardClearFlag, SystemConst::HARD_CLEAR); break;
    }
}

// Only fills in the rows; the panel is faded in by Resultdisplay. The money loses its fraction, so
// earnings of 1234.5 show as 1234.
void PlayManager::ShowResult() {
    const rules::Tally& tally = judging.tally;
    result.Fill({tally.successes, tally.failures, tally.avoidances, tally.maxCombo, WholePart(score.earnings)});
}
