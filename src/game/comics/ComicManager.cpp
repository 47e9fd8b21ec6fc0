/*
 * Fills the comic popup for one month at a time, with SetPopUp as the entry for paging and for
 * outside callers. It records the month in monthIndex, sets the title and requests the month's
 * folder; content already present is shown at once through ShowMonth, otherwise the popup is
 * blanked and ShowWhenPresent waits frame by frame. monthIndex is the state both paths share: a
 * finished wait shows its month only if that month is still the current one.
 */
#include "game/comics/ComicManager.h"

#include <array>
#include <string>

#include "game/audio/ButtonSE.h"
#include "game/audio/SoundManager.h"
#include "game/settings/LanguageManager.h"
#include "game/state/RequiredReference.h"
#include "platform/core/Log.h"
#include "platform/res/ContentFetch.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"

void ComicManager::onStart() {
    using RequiredReference::Check;
    Check(ComicImages.size() == KOMA_NUM, "ComicManager", "ComicImages");
    Check(LineImages.size() == KOMA_NUM, "ComicManager", "LineImages");
    Check(buttonSEs.size() == KOMA_NUM, "ComicManager", "buttonSEs");
    Check(static_cast<bool>(MonthTitle), "ComicManager", "MonthTitle");
    Check(static_cast<bool>(ComicScroller), "ComicManager", "ComicScroller");
    SoundManager = ::SoundManager::Instance();
    if (Check(static_cast<bool>(SoundManager), "ComicManager", "SoundManager")) SoundManager->StopBgm();
}

ComicManager::Cartoon ComicManager::LoadCartoon(MonthName month) const {
    const std::string folder = std::string(COMIC_IMAGE_PATH) + std::string(Name(month)) + "/";
    Cartoon cartoon;
    // Panel files count from 1, so January's first panel is "comic/Jan/1"; the same string is the
    // key of its speech caption.
    for (int k = 1; k <= KOMA_NUM; ++k) {
        const std::string panel = folder + std::to_string(k);
        cartoon.panels.push_back(bp::Resources::load<bp::Sprite>(panel));
        cartoon.lines.push_back(LanguageManager::Caption(panel));
    }
    return cartoon;
}

namespace {

void Show(bp::Image* image, ComicManager::SpritePtr sprite) {
    if (!image) return;
    image->sprite = std::move(sprite);
    image->setEnabled(image->sprite != nullptr);
}

}  // namespace

void ComicManager::SetCartoon(const Cartoon& cartoon) {
    if (ComicScroller) ComicScroller->setVerticalNormalizedPosition(TOP_POSITION);
    // Slots beyond the cartoon's entries get null, so an empty Cartoon blanks them all.
    for (std::size_t i = 0; i < ComicImages.size(); ++i)
        Show(ComicImages[i].get(), i < cartoon.panels.size() ? cartoon.panels[i] : nullptr);
    for (std::size_t i = 0; i < LineImages.size(); ++i)
        Show(LineImages[i].get(), i < cartoon.lines.size() ? cartoon.lines[i] : nullptr);
}

void ComicManager::SetVoice(MonthName month) {
    const std::string name(Name(month));
    const std::string folder = std::string(COMIC_VOICE_PATH) + name + "/" + name + "_";
    // Button 0 in January loads "Voice/comic/Jan/Jan_1"; file numbers run one ahead of the index.
    for (std::size_t i = 0; i < buttonSEs.size(); ++i) {
        ButtonSE* voice = buttonSEs[i].get();
        if (!voice) continue;
        auto clip = bp::Resources::load<bp::AudioClip>(folder + std::to_string(i + 1));
        // Without a clip the old one must be cleared, or the button would keep the previous
        // month's voice and stay on.
        if (clip) voice->SetSe(std::move(clip));
        else voice->se.clear();
        if (auto* button = voice->object().get<bp::Button>()) button->setInteractable(!voice->se.empty());
    }
}

// Wraps before converting, because ConvertToEnum casts without a range check: from Dec (12) it
// goes to Jan, not to 13.
void ComicManager::GoNext() { SetPopUp(monthIndex == Dec ? Jan : ConvertToEnum(monthIndex + 1)); }

void ComicManager::GoBack() { SetPopUp(monthIndex == Jan ? Dec : ConvertToEnum(monthIndex - 1)); }

void ComicManager::SetPopUp(MonthName month) {
    monthIndex = month;
    if (MonthTitle) MonthTitle->sprite = LanguageManager::Caption("month" + std::to_string(month));
    // Where content arrives later, the month's folder brings its voices and speech too.
    const int fetch = bp::ContentFetch::request({std::string(COMIC_IMAGE_PATH) + std::string(Name(month)) + "/"});
    if (bp::ContentFetch::state(fetch) == bp::ContentFetch::State::Present) return ShowMonth(month);
    // Meanwhile the popup shows no panel and no voice.
    SetCartoon({});
    // The buttons may still hold the last month's clips, so they are switched off until SetVoice
    // runs again.
    for (const auto& voice : buttonSEs)
        if (voice)
            if (auto* button = voice->object().get<bp::Button>()) button->setInteractable(false);
    startTask(ShowWhenPresent(fetch, month));
}

bp::Task ComicManager::ShowWhenPresent(int fetch, MonthName month) {
    while (bp::ContentFetch::state(fetch) == bp::ContentFetch::State::Arriving) co_await bp::nextFrame();
    // A failure is only logged, so the popup stays blank if this month is still selected.
    if (bp::ContentFetch::state(fetch) == bp::ContentFetch::State::Failed)
        bp::Log::error("the comic of " + std::string(Name(month)) +
                       " cannot be fetched: " + bp::ContentFetch::error(fetch));
    else if (monthIndex == month) ShowMonth(month);
}

void ComicManager::ShowMonth(MonthName month) {
    SetVoice(month);
    SetCartoon(LoadCartoon(month));
}

ComicManager::MonthName ComicManager::ConvertToEnum(int month) { return static_cast<MonthName>(month); }

std::string_view ComicManager::Name(MonthName month) {
    static constexpr std::array<std::string_view, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months start at 1 and the array at 0, so Mar (3) reads names[2]; a value outside 1 to 12
    // gives an empty name.
    return month >= Jan && month <= Dec ? names[month - 1] : std::string_view();
}
