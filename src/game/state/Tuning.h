#pragma once
// Tuning values of play, scoring and the bonus stage, and the reference aspect
// of the layouts: a change here rebuilds only what plays or scores.

namespace Common::SystemConst {

inline constexpr float NOTES_DURING = 2800.0f;
inline constexpr float DIFF = 3.5f;
inline constexpr float NOTES_CHECKRANGE = 1000.0f;
inline constexpr float NOTES_BEATRANGE = 250.0f;
inline constexpr float SCORE = 5.0f;
inline constexpr float ESAY_MAXSCORE = 200.0f;
inline constexpr float NORMAL_MAXSCORE = 500.0f;
inline constexpr float HARD_MAXSCORE = 800.0f;
inline constexpr int COINPOINT = 500;
inline constexpr int CASHPOINT = 10000;
inline constexpr int CASHSPOINT = 100000;
inline constexpr int ITEM_LAYER = 8;
inline constexpr int CASH_LAYER = 10;
inline constexpr int BONUS_COIN_RANGE_EASY_MIN = 20;
inline constexpr int BONUS_COIN_RANGE_EASY_MAX = 30;
inline constexpr int BONUS_COIN_RANGE_NORMAL_MIN = 25;
inline constexpr int BONUS_COIN_RANGE_NORMAL_MAX = 45;
inline constexpr int BONUS_COIN_RANGE_HARD_MIN = 30;
inline constexpr int BONUS_COIN_RANGE_HARD_MAX = 60;
inline constexpr float DEFAULT_BG_WIDTH2 = 0.5625f;

}  // namespace Common::SystemConst
