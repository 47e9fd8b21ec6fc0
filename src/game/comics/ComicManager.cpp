#include "game/comics/ComicManager.h"

#include <array>
#include <string>

#include "game/audio/ButtonSE.h"
#include "game/audio/SoundManager.h"
#include "game/state/RequiredReference.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"

void ComicManager::onStart() {
    using RequiredReference::Check;
    Check(ComicImages.size() == KOMA_NUM, "ComicManager", "ComicImages");
    Check(buttonSEs.size() == KOMA_NUM, "ComicManager", "buttonSEs");
    Check(static_cast<bool>(ComicScroller), "ComicManager", "ComicScroller");
    SoundManager = ::SoundManager::Instance();
    if (Check(static_cast<bool>(SoundManager), "ComicManager", "SoundManager")) SoundManager->StopBgm();
}

std::vector<ComicManager::SpritePtr> ComicManager::LoadCartoon(MonthName month) const {
    const std::string folder = std::string(COMIC_IMAGE_PATH) + std::string(Name(month)) + "/";
    std::vector<SpritePtr> sprites;
    for (int k = 1; k <= KOMA_NUM; ++k) sprites.push_back(bp::Resources::load<bp::Sprite>(folder + std::to_string(k)));
    return sprites;
}

void ComicManager::SetCartoon(const std::vector<SpritePtr>& sprites) {
    if (ComicScroller) ComicScroller->setVerticalNormalizedPosition(TOP_POSITION);
    for (std::size_t i = 0; i < ComicImages.size(); ++i) {
        bp::Image* panel = ComicImages[i].get();
        if (!panel) continue;
        panel->sprite = i < sprites.size() ? sprites[i] : nullptr;
        panel->setEnabled(panel->sprite != nullptr);
    }
}

void ComicManager::SetVoice(MonthName month) {
    const std::string name(Name(month));
    const std::string folder = std::string(COMIC_VOICE_PATH) + name + "/" + name + "_";
    for (std::size_t i = 0; i < buttonSEs.size(); ++i) {
        ButtonSE* voice = buttonSEs[i].get();
        if (!voice) continue;
        auto clip = bp::Resources::load<bp::AudioClip>(folder + std::to_string(i + 1));
        if (clip) voice->SetSe(std::move(clip));
        else voice->se.clear();
        if (auto* button = voice->object().get<bp::Button>()) button->setInteractable(!voice->se.empty());
    }
}

void ComicManager::GoNext() {
    monthIndex = monthIndex == Dec ? Jan : ConvertToEnum(monthIndex + 1);
    SetVoice(monthIndex);
    SetCartoon(LoadCartoon(monthIndex));
}

void ComicManager::GoBack() {
    monthIndex = monthIndex == Jan ? Dec : ConvertToEnum(monthIndex - 1);
    SetVoice(monthIndex);
    SetCartoon(LoadCartoon(monthIndex));
}

void ComicManager::SetPopUp(MonthName month) {
    SetCartoon(LoadCartoon(month));
    monthIndex = month;
}

ComicManager::MonthName ComicManager::ConvertToEnum(int month) { return static_cast<MonthName>(month); }

std::string_view ComicManager::Name(MonthName month) {
    static constexpr std::array<std::string_view, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= Jan && month <= Dec ? names[month - 1] : std::string_view();
}
