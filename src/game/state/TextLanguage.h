#pragma once
// The script a text of the interface language is set in.
#include "game/state/LanguageConst.h"
#include "platform/render/TextStyle.h"

inline bp::TextLanguage TextLanguageOf(Language::LanguageConst::LanguageEnum language) {
    using L = Language::LanguageConst;
    switch (language) {
        case L::ENGLISH: return bp::TextLanguage::English;
        case L::SIMPLE_CHINESE: return bp::TextLanguage::SimplifiedChinese;
        case L::TRADITIONAL_CHINESE: return bp::TextLanguage::TraditionalChinese;
        case L::JAPAN: break;
    }
    return bp::TextLanguage::Japanese;
}
