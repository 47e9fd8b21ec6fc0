/*
 * Maps a language to its caption folder; a number cast from outside 0..3 matches no case and
 * reaches the empty return.
 */
#include "game/state/LanguageConst.h"

namespace Language {

std::string_view LanguageConst::GetLanguagePath(LanguageEnum language) {
    switch (language) {
        case JAPAN: return JAPAN_PATH;
        case ENGLISH: return ENGLISH_PATH;
        case SIMPLE_CHINESE: return SIMPLE_CHINESE_PATH;
        case TRADITIONAL_CHINESE: return TRADITIONAL_CHINESE_PATH;
    }
    return {};
}

}  // namespace Language
