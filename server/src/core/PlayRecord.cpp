/*
 * Turns a posted form into a PlayRecord by walking a table of rules. Each entry names a form
 * field, points at the PlayRecord member it fills and carries its limits; readPlayRecord looks the
 * field up, parses or checks the value and stores it through that pointer. The first field that
 * fails ends the reading with its name and problem, so a returned record has passed every rule.
 * The optional performance field is decoded after the table. Checks that need the song, the chart
 * or the clock are not made here.
 */
#include "core/PlayRecord.h"

#include <charconv>
#include <limits>
#include <optional>

#include "rules/PlayerName.h"
#include "rules/Utf8.h"

namespace bpserver {
namespace {

// Selects the check that checkText makes beyond UTF-8, length and control characters; PlayerName
// replaces those with the name rules' own check.
enum class TextFormat { UserId, Plain, DateTime, PlayTime, PlayerName };

// Each rule sets either `integer` or `text`, and readPlayRecord tells the two kinds apart by
// whether `integer` is null. A rule with neither would store through a null member pointer.
struct FieldRule {
    std::string_view name;
    std::int64_t PlayRecord::*integer = nullptr;
    std::string PlayRecord::*text = nullptr;
    // No rule below sets this, so every integer field refuses negative numbers.
    std::int64_t min = 0;
    // Inclusive. For costumesused it is 11 - 1 = 10; for costumeinformation it is (1 << 11) - 1 =
    // 2047, a value with all eleven low bits set.
    std::int64_t max = 0;
    std::size_t maxChars = 0;
    TextFormat format = TextFormat::Plain;
};

// PlayRecord holds these numbers in 64 bits, so adding a few values of this size stays far from
// overflow.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
// The bonus stage's best: the most pieces of a hard stage, each a bundle of bills.
constexpr std::int64_t kMaxBonus = rules::MostBonusPoints(rules::Level::Hard);

// In the order the game sends them.
constexpr FieldRule kRules[] = {
    {.name = "userid", .text = &PlayRecord::userId, .maxChars = 32, .format = TextFormat::UserId},
    {.name = "playmusic", .text = &PlayRecord::playMusic, .maxChars = 64},
    {.name = "difficulty", .text = &PlayRecord::difficulty, .maxChars = 16},
    {.name = "score", .integer = &PlayRecord::score, .max = kInt32Max},
    {.name = "numberofsuccesses", .integer = &PlayRecord::successes, .max = kInt32Max},
    {.name = "numberoffailures", .integer = &PlayRecord::failures, .max = kInt32Max},
    {.name = "numberofavoidances", .integer = &PlayRecord::avoidances, .max = kInt32Max},
    {.name = "costumesused", .integer = &PlayRecord::costume, .max = kOutfitCount - 1},
    {.name = "bonusstageresult", .integer = &PlayRecord::bonus, .max = kMaxBonus},
    {.name = "firstlogin", .text = &PlayRecord::firstLogin, .maxChars = 19, .format = TextFormat::DateTime},
    {.name = "totalplaystage", .integer = &PlayRecord::totalPlayStage, .max = kInt32Max},
    {.name = "costumeinformation", .integer = &PlayRecord::costumeInformation, .max = (1 << kOutfitCount) - 1},
    {.name = "backgroundinformation", .integer = &PlayRecord::backgroundInformation, .max = (1 << kHouseCount) - 1},
    {.name = "money", .integer = &PlayRecord::money, .max = 2'000'000'000},
    {.name = "langeuagesetting", .integer = &PlayRecord::language, .max = 3},
    {.name = "backgroundsetting", .integer = &PlayRecord::background, .max = kHouseCount - 1},
    {.name = "lastlogin", .text = &PlayRecord::lastLogin, .maxChars = 19, .format = TextFormat::DateTime},
    {.name = "totalplaytime", .text = &PlayRecord::totalPlayTime, .maxChars = 16, .format = TextFormat::PlayTime},
    {.name = "terminalmodel", .text = &PlayRecord::terminalModel, .maxChars = 128},
    {.name = "terminalOS", .text = &PlayRecord::terminalOs, .maxChars = 128},
    {.name = "userName",
     .text = &PlayRecord::userName,
     .maxChars = rules::kPlayerNameMaxChars,
     .format = TextFormat::PlayerName},
    {.name = "icon", .integer = &PlayRecord::icon, .max = kInt32Max},
};

// ASCII only and independent of the locale, unlike std::isdigit, which also must not be given a
// negative char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes an optional minus and decimal digits, nothing else: "-5" and "007" pass, while "+5", " 5",
// "5.0" and a lone "-" do not.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    const std::size_t digitsFrom = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digitsFrom) return std::nullopt;
    for (std::size_t i = digitsFrom; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Everything after the sign is a digit by now, so the failure left to catch is a number that
    // does not fit 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "0" to "59" written with two digits.
bool isSexagesimal(std::string_view two) {
    return two.size() == 2 && two[0] >= '0' && two[0] <= '5' && isDigit(two[1]);
}

// Expects a short, non-empty text: std::stoi throws on an empty string and on a number beyond int.
// isDateTime passes two or four characters.
bool isNumberIn(std::string_view digits, int low, int high) {
    for (char c : digits) {
        if (!isDigit(c)) return false;
    }
    const int value = std::stoi(std::string(digits));
    return value >= low && value <= high;
}

// `month` must be 1 to 12, as it indexes the table. 2024 is a leap year by the rule of 4, 1900 is
// not by the rule of 100, and 2000 is by the rule of 400.
int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// "yyyy-MM-dd HH:mm:ss", a day that exists in the Gregorian calendar from year 1 on.
bool isDateTime(std::string_view t) {
    // The length is tested first, so the fixed positions after it exist. The day is held only to
    // 31 here; the month's real length follows once year and month are known to be valid.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':' ||
        !isNumberIn(t.substr(0, 4), 1, 9999) || !isNumberIn(t.substr(5, 2), 1, 12) ||
        !isNumberIn(t.substr(8, 2), 1, 31) || !isNumberIn(t.substr(11, 2), 0, 23) || !isSexagesimal(t.substr(14, 2)) ||
        !isSexagesimal(t.substr(17, 2))) {
        return false;
    }
    const int year = std::stoi(std::string(t.substr(0, 4)));
    const int month = std::stoi(std::string(t.substr(5, 2)));
    // For 2023-02-29 this compares 29 with 28 and refuses the day.
    return std::stoi(std::string(t.substr(8, 2))) <= daysInMonth(year, month);
}

// Hours of any number of digits, then ":mm:ss".
bool isPlayTime(std::string_view t) {
    const auto colon = t.find(':');
    // The size test comes before t[colon + 3] and keeps that index in range. In "123:04:05" the
    // colon is at 3 and the size is 3 + 6 = 9.
    if (colon == 0 || colon == std::string_view::npos || t.size() != colon + 6 || t[colon + 3] != ':') return false;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!isDigit(t[i])) return false;
    }
    return isSexagesimal(t.substr(colon + 1, 2)) && isSexagesimal(t.substr(colon + 4, 2));
}

std::optional<std::string> checkText(const FieldRule& rule, const std::string& value) {
    // The name check takes over entirely, so rule.maxChars is not used for this format.
    if (rule.format == TextFormat::PlayerName) return rules::PlayerNameProblem(value);
    // Decoding comes first because the length and the control characters are judged on whole
    // characters.
    const auto characters = rules::decodeUtf8(value);
    if (!characters) return "not valid UTF-8";
    // Counts decoded characters, so one that takes three bytes uses up one of maxChars, not three.
    if (characters->size() > rule.maxChars)
        return "too long (at most " + std::to_string(rule.maxChars) + " characters)";
    for (char32_t c : *characters) {
        if (rules::isControlCharacter(c)) return "contains control characters";
    }
    switch (rule.format) {
        case TextFormat::UserId:
            if (!isUserId(value)) return "not a user id";
            break;
        case TextFormat::DateTime:
            if (!isDateTime(value)) return "not a time of the form yyyy-MM-dd HH:mm:ss";
            break;
        case TextFormat::PlayTime:
            if (!isPlayTime(value)) return "not a duration of the form hh:mm:ss";
            break;
        // Plain text needs no more than the checks above. PlayerName has returned already and is
        // listed so that the switch names every format.
        case TextFormat::Plain:
        case TextFormat::PlayerName: break;
    }
    return std::nullopt;
}

}  // namespace

// Bytes outside ASCII match none of the ranges, so for an accepted id the length in bytes is also
// its length in characters.
bool isUserId(std::string_view text) {
    if (text.empty() || text.size() > 32) return false;
    for (char c : text) {
        const bool ok = isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::variant<PlayRecord, FieldError> readPlayRecord(const FormBody& form) {
    PlayRecord record;
    // Table order decides which error is reported when several fields are wrong.
    for (const FieldRule& rule : kRules) {
        const std::string name(rule.name);
        std::string value;
        switch (form.get(rule.name, value)) {
            case FormBody::Lookup::Missing: return FieldError{name, "missing"};
            case FormBody::Lookup::Repeated: return FieldError{name, "given more than once"};
            case FormBody::Lookup::Found: break;
        }
        if (rule.integer) {
            const auto number = parseInteger(value);
            if (!number) return FieldError{name, "not an integer"};
            if (*number < rule.min || *number > rule.max) {
                return FieldError{
                    name, "out of range (" + std::to_string(rule.min) + " to " + std::to_string(rule.max) + ")"};
            }
            // The dot binds tighter than `.*`, so this reads as record.*(rule.integer): the member
            // the rule points at is assigned.
            record.*rule.integer = *number;
        } else {
            if (auto problem = checkText(rule, value)) return FieldError{name, std::move(*problem)};
            record.*rule.text = std::move(value);
        }
    }
    std::string performance;
    switch (form.get("performance", performance)) {
        // Leaves record.performance empty, which GameData::judge takes as a record to accept on
        // its claimed figures.
        case FormBody::Lookup::Missing: break;
        case FormBody::Lookup::Repeated: return FieldError{"performance", "given more than once"};
        case FormBody::Lookup::Found: {
            auto log = rules::DecodePlayLog(performance);
            // The result holds either the log or a text with the problem. The text has to be ruled
            // out first, as std::get would throw on it.
            if (auto* problem = std::get_if<std::string>(&log)) return FieldError{"performance", std::move(*problem)};
            record.performance = std::move(std::get<rules::PlayLog>(log));
            break;
        }
    }
    return record;
}

}  // namespace bpserver
