/*
 * Collects the strings and numbers that otherwise separate parts of the game have to agree on.
 * Some are keys of the settings store: MoneyScript writes the balance under one, and StoredChoice
 * reads the language, house, icon and outfit under others. The rest are values for play, the bonus
 * stage and resource loading, such as the screen ratio that AdjustWidth compares with. All are
 * compile-time constants, so there is no state and no order of use.
 */
#pragma once
// Store keys, tuning values of play and of the bonus stage, resource paths.
#include <string_view>

namespace Common {

struct SystemConst {
    // Settings-store keys.
    static constexpr std::string_view Init = "Init";
    // The text is what finds a stored value: change it and the number saved under the old key is
    // no longer read.
    static constexpr std::string_view Language = "Language";
    static constexpr std::string_view Money = "Money";
    static constexpr std::string_view PurchasedCloth = "PurchasedCloth";
    static constexpr std::string_view PurchasedHouse = "PurchasedHouse";
    static constexpr std::string_view SelectedHouse = "SelectedHouse";
    static constexpr std::string_view BGM = "BGM";
    static constexpr std::string_view SE = "SE";
    static constexpr std::string_view EASY_CLEAR = "EasyClear";
    static constexpr std::string_view NORMAL_CLEAR = "NormalClear";
    static constexpr std::string_view HARD_CLEAR = "HardClear";
    static constexpr std::string_view SELECT_BGM = "Select_BGM";
    // The key is "HousePath", separate from "SelectedHouse", which holds the house's bit.
    static constexpr std::string_view SelectHousePath = "HousePath";
    static constexpr std::string_view UserId = "userid";
    static constexpr std::string_view USER_NAME = "username";
    static constexpr std::string_view ICON_ID_KEY = "selectIcon";
    static constexpr std::string_view PlayMusic = "playmusic";
    static constexpr std::string_view Difficulty = "difficulty";
    static constexpr std::string_view Score = "score";
    static constexpr std::string_view Successes = "numberofsuccesses";
    static constexpr std::string_view Failures = "numberoffailures";
    static constexpr std::string_view Avoidances = "numberofavoidances";
    // Key and constant are spelt differently from one another in case only; StoredChoice::Outfit
    // reads the outfit number here.
    static constexpr std::string_view CostumeSused = "costumesused";
    static constexpr std::string_view Bonusstage = "bonusstageresult";
    static constexpr std::string_view FirsrtLogin = "firstlogin";
    static constexpr std::string_view TotalPlay = "totalplaystage";
    static constexpr std::string_view LastLogin = "lastlogin";
    static constexpr std::string_view TotalPlayTime = "totalplaytime";
    static constexpr std::string_view MAX_COMBO = "maxcombo";

    // Rhythm play and scoring.
    static constexpr std::string_view NOTE = "note";
    static constexpr std::string_view OJAMA = "ojama";
    static constexpr float NOTES_DURING = 2800.0f;
    static constexpr float DIFF = 3.5f;
    static constexpr float NOTES_CHECKRANGE = 1000.0f;
    static constexpr float NOTES_BEATRANGE = 250.0f;
    // These three texts equal the enumerator names of MusicNumber::Difficulty, whose numbers are
    // 0, 1000 and 2000.
    static constexpr std::string_view ESAY = "easy";
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view HARD = "hard";
    static constexpr float SCORE = 5.0f;
    static constexpr float ESAY_MAXSCORE = 200.0f;
    static constexpr float NORMAL_MAXSCORE = 500.0f;
    static constexpr float HARD_MAXSCORE = 800.0f;

    // Bonus stage.
    static constexpr std::string_view COIN = "coin";
    static constexpr std::string_view CASH = "cash";
    static constexpr std::string_view CASHS = "cashs";
    // In these points one CASH equals 20 COINs, and one CASHS equals ten CASHes or 200 COINs.
    static constexpr int COINPOINT = 500;
    static constexpr int CASHPOINT = 10000;
    static constexpr int CASHSPOINT = 100000;
    static constexpr int ITEM_LAYER = 8;
    static constexpr int CASH_LAYER = 10;
    // Each pair must keep its minimum at or below its maximum. The pairs overlap: 28 lies inside
    // both the easy range, 20 to 30, and the normal one, 25 to 45.
    static constexpr int BONUS_COIN_RANGE_EASY_MIN = 20;
    static constexpr int BONUS_COIN_RANGE_EASY_MAX = 30;
    static constexpr int BONUS_COIN_RANGE_NORMAL_MIN = 25;
    static constexpr int BONUS_COIN_RANGE_NORMAL_MAX = 45;
    static constexpr int BONUS_COIN_RANGE_HARD_MIN = 30;
    static constexpr int BONUS_COIN_RANGE_HARD_MAX = 60;

    // Resource paths, names and layout.
    static constexpr std::string_view CHART_PATH = "Charts/Chart_";
    // Ends in a slash, so a clip name can be appended directly; MUSIC_LIST_JSON_PATH below has no
    // such ending.
    static constexpr std::string_view BGM_PATH = "BGM/";
    static constexpr std::string_view MUSIC_LIST_JSON_PATH = "Music/MusicList";
    static constexpr std::string_view MUSIC_COVER_PATH = "Music/Cover/";
    // In UTF-8 these three characters take nine bytes, so size() does not give the number of
    // characters.
    static constexpr std::string_view DEFAULT_USER_NAME = "こけし";
    static constexpr float DEFAULT_BG_WIDTH = 1080.0f;
    // A ratio, not a width in pixels: 1080 / 1920 = 9 / 16 = 0.5625, a value that a float holds
    // exactly.
    static constexpr float DEFAULT_BG_WIDTH2 = 0.5625f;
};

}  // namespace Common
