#pragma once
// One play record as the game posts it after a performance, and the reading
// of its 22 form fields (presence, type, range, UTF-8, length and format) and
// of the optional "performance" field.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/FormBody.h"
#include "rules/PlayLog.h"

namespace bpserver {

struct PlayRecord {
    std::string userId;
    std::string playMusic;
    std::string difficulty;
    std::int64_t score = 0;
    std::int64_t successes = 0;
    std::int64_t failures = 0;
    std::int64_t avoidances = 0;
    std::int64_t costume = 0;
    std::int64_t bonus = 0;
    std::string firstLogin;
    std::int64_t totalPlayStage = 0;
    std::int64_t costumeInformation = 0;
    std::int64_t backgroundInformation = 0;
    std::int64_t money = 0;
    std::int64_t language = 0;
    std::int64_t background = 0;
    std::string lastLogin;
    std::string totalPlayTime;
    std::string terminalModel;
    std::string terminalOs;
    std::string userName;
    std::int64_t icon = 0;
    // The taps and bonus pieces the server judges the record by; an older game sends none.
    std::optional<rules::PlayLog> performance;
};

// Why a request was refused: the form field and what is wrong with it.
struct FieldError {
    std::string field;
    std::string problem;
    std::string message() const { return field + ": " + problem; }
};

// Outfits are numbered 0..10, houses 0..9.
inline constexpr std::int64_t kOutfitCount = 11;
inline constexpr std::int64_t kHouseCount = 10;

std::variant<PlayRecord, FieldError> readPlayRecord(const FormBody& form);

// A user id as the game makes them: 1 to 32 of [A-Za-z0-9_-].
bool isUserId(std::string_view text);

}  // namespace bpserver
