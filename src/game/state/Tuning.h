#pragma once
// Tuning values of play, scoring and the bonus stage, and the reference aspect
// of the layouts: a change here rebuilds only what plays or scores. The
// judge's ranges, the points and the piece counts are the rules' own.

#include "rules/Bonus.h"
#include "rules/Judge.h"
#include "rules/Score.h"

namespace Common::SystemConst {

inline constexpr float NOTES_DURING = 2800.0f;
inline constexpr float DIFF = 3.5f;
inline constexpr float NOTES_CHECKRANGE = rules::kCheckRange;
inline constexpr float NOTES_BEATRANGE = rules::kBeatRange;
inline constexpr float SCORE = rules::kStepPoints;
inline constexpr float ESAY_MAXSCORE = rules::MaxScore(rules::Level::Easy);
inline constexpr float NORMAL_MAXSCORE = rules::MaxScore(rules::Level::Normal);
inline constexpr float HARD_MAXSCORE = rules::MaxScore(rules::Level::Hard);
inline constexpr int COINPOINT = rules::kCoinPoints;
inline constexpr int CASHPOINT = rules::kBillPoints;
inline constexpr int CASHSPOINT = rules::kBundlePoints;
inline constexpr int ITEM_LAYER = 8;
inline constexpr int CASH_LAYER = 10;
inline constexpr int BONUS_COIN_RANGE_EASY_MIN = rules::BonusPieceCount(rules::Level::Easy).min;
inline constexpr int BONUS_COIN_RANGE_EASY_MAX = rules::BonusPieceCount(rules::Level::Easy).end;
inline constexpr int BONUS_COIN_RANGE_NORMAL_MIN = rules::BonusPieceCount(rules::Level::Normal).min;
inline constexpr int BONUS_COIN_RANGE_NORMAL_MAX = rules::BonusPieceCount(rules::Level::Normal).end;
inline constexpr int BONUS_COIN_RANGE_HARD_MIN = rules::BonusPieceCount(rules::Level::Hard).min;
inline constexpr int BONUS_COIN_RANGE_HARD_MAX = rules::BonusPieceCount(rules::Level::Hard).end;
inline constexpr float DEFAULT_BG_WIDTH2 = 0.5625f;

}  // namespace Common::SystemConst
