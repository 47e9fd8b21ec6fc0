/*
 * Builds the song buttons from the song list and turns taps into the choice that CommonManager
 * carries to the performance. onStart resolves the references first; if one is missing, ready_
 * stays false and the tap handlers do nothing. MusicBtnObjs maps each song name to its button, and
 * selectedName holds the chosen song, if there is one. OnClick changes that choice,
 * ChangeDifficuluty redraws the existing buttons for another difficulty, and both write their
 * result to CommonManager.
 */
#include "game/songs/MusicManager.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "game/audio/ButtonSE.h"
#include "game/audio/HomeBgmManager.h"
#include "game/scenes/LoadSceneScript.h"
#include "game/settings/LanguageManager.h"
#include "game/songs/MusicData.h"
#include "game/state/CommonManager.h"
#include "game/state/ResourcePaths.h"
#include "game/state/SoundFileConst.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using MusicNum::MusicNumber;

namespace {

constexpr const char* kWho = "MusicManager: ";

// The fixed child positions of the button template are read through this. An index past the last
// child gives nullptr, so callers skip a part the template lacks; a negative index is not handled,
// and the callers pass the constants 0 to 4.
bp::Object* Child(const bp::Object& parent, int index) {
    const auto& children = parent.children();
    return index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)].get() : nullptr;
}

template <class T>
T* ComponentOf(const char* objectName) {
    bp::Object* holder = bp::Engine::current().find(objectName);
    return holder ? holder->get<T>() : nullptr;
}

// Accepts a finite number that fills the whole text: "12.5" gives 12.5, while "12s", " 12" and an
// empty text give nothing. from_chars also reads "inf" and "nan", which is why isfinite is tested.
std::optional<float> Seconds(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Tint(bp::Button& button, bp::Color color) {
    if (auto* graphic = button.object().get<bp::Graphic>()) graphic->color = color;
}

}  // namespace

void MusicManager::onStart() {
    // Everything below dereferences the references without further checks.
    if (!FindReferences()) return;
    CreateMusicObject(CurrentDifficulty);
    DecisionBtn->setInteractable(false);
    // Each tab starts closed except easy; the clear flags then open normal and hard. Hard depends
    // on the normal flags alone, not on easy as well.
    for (bp::Button* tab : {EasyButoon.get(), NormalButton.get(), HardButton.get()}) {
        tab->setInteractable(tab == EasyButoon.get());
        Tint(*tab, NormalColor);
    }
    easyClear = MusicNumber::IsDifficultyClear(CommonManager->EasyClearFlag);
    normalClear = MusicNumber::IsDifficultyClear(CommonManager->NormalClearFlag);
    if (easyClear) NormalButton->setInteractable(true);
    if (normalClear) HardButton->setInteractable(true);
    selectedName.reset();
    selectedDifficultyBtn = EasyButoon;
    Tint(*EasyButoon, SelectedColor);
    EasyButoon->setInteractable(true);
}

bool MusicManager::FindReferences() {
    CommonManager = ComponentOf<::CommonManager>("CommonManager");
    bs = object().get<ButtonSE>();
    MusicListJsonConvert = ComponentOf<::MusicListJsonConvert>("MusicJsonReader");
    std::vector<std::string_view> missing;
    // Collects the names of the missing parts instead of stopping at the first, so one start logs
    // them all.
    const auto need = [&](bool present, std::string_view what) {
        if (!present) missing.push_back(what);
    };
    need(static_cast<bool>(CommonManager), "CommonManager");
    need(static_cast<bool>(bs), "ButtonSE");
    need(static_cast<bool>(MusicListJsonConvert), "MusicJsonReader");
    need(static_cast<bool>(HomeBgmManager), "HomeBgmManager");
    need(static_cast<bool>(ScrollContent), "ScrollContent");
    need(static_cast<bool>(MusicBtnTemplate), "MusicBtnTemplate");
    need(LightStar && BlackStar, "LightStar or BlackStar");
    need(static_cast<bool>(EasyButoon) && NormalButton && HardButton, "difficulty tabs");
    need(static_cast<bool>(DecisionBtn), "DecisionBtn");
    need(static_cast<bool>(LoadSceneScript), "LoadSceneScript");
    need(static_cast<bool>(JacketExspansionImage), "JacketExspansionImage");
    need(static_cast<bool>(MusicData), "MusicData");
    for (std::string_view what : missing) bp::Log::error(kWho + std::string(what) + " is nothing");
    ready_ = missing.empty();
    return ready_;
}

void MusicManager::CreateMusicObject(Difficulty difficulty) {
    // The list holds no name twice, so no button overwrites another in MusicBtnObjs.
    for (const auto& [name, song] : MusicListJsonConvert->MusicDictionary) {
        bp::Object& clone = MusicBtnTemplate.instantiate(ScrollContent.get());
        MusicBtnObjs[name] = clone.ref();
        SetMusicBtn(clone, *song, difficulty);
        if (auto* button = clone.get<bp::Button>()) AddButtonEvent(*button, name);
        else bp::Log::error(kWho + std::string("the song button template has no button"));
    }
}

// Each part is looked up by its child position, so the order of the children in the template must
// match the constants. A part that is absent is passed over and the rest are still filled.
void MusicManager::SetMusicBtn(bp::Object& obj, const MusicListJsonConvert::Music& music, Difficulty difficulty) {
    if (bp::Object* cover = Child(obj, COVER_IMAGE_NUM))
        if (auto* image = cover->get<bp::Image>())
            image->sprite = bp::Resources::load<bp::Sprite>(std::string(Common::SystemConst::MUSIC_COVER_PATH) +
                                                            music.coverImageName);
    if (bp::Object* panel = Child(obj, MUSIC_NAME_NUM))
        if (auto* plate = panel->get<bp::Image>())
            plate->sprite =
                LanguageManager::Caption(std::string(Common::SystemConst::SONG_TITLE_CAPTION) + music.mp3Name);
    if (bp::Object* stars = Child(obj, DIFFICULTY_IMAGE_NUM))
        SetDifficultyStar(*stars, music.difficultyStar.GetDifficultyStar(difficulty));
    if (bp::Object* clear = Child(obj, CLEAR_IMAGE_NUM)) SetClearMusic(*clear, difficulty, music.name);
}

void MusicManager::AddButtonEvent(bp::Button& btn, const std::string& name) {
    // The handler keeps its own copy of the name and a Ref to this screen, which it tests at each
    // tap before using it.
    btn.onClick.add([self = bp::Ref<MusicManager>(this), name] {
        if (self) self->OnClick(name);
    });
}

void MusicManager::OnClick(const std::string& name) {
    if (!ready_) return;
    const auto tapped = MusicBtnObjs.find(name);
    if (tapped == MusicBtnObjs.end() || !tapped->second) return;
    // Child 4 is hidden on the chosen song and shown on the others. The old choice gets it back
    // before the tapped song loses it, so when both are the same song it ends up hidden.
    if (selectedName)
        if (const auto chosen = MusicBtnObjs.find(*selectedName); chosen != MusicBtnObjs.end() && chosen->second)
            if (bp::Object* frame = Child(*chosen->second, SELECTED_FRAME_NUM)) frame->setActive(true);
    if (bp::Object* frame = Child(*tapped->second, SELECTED_FRAME_NUM)) frame->setActive(false);

    // An empty selectedName equals no name, so the first tap always goes on to choose the song.
    if (selectedName == name) {
        bs->StringSE(Sound::SoundFileConst::Decision);
        LoadSceneScript->LoadScene();
        HomeBgmManager->StopLoopBgm();
        return;
    }
    if (const auto* song = MusicListJsonConvert->FindMusic(name)) PlayClimax(*song);
    // at() finds the name because buttons are made from MusicDictionary, which is filled together
    // with MusicIndex.
    CommonManager->MusicNum = MusicListJsonConvert->MusicIndex.at(name);
    CommonManager->MusicDifficulty = CurrentDifficulty;
    selectedName = name;
    DecisionBtn->setInteractable(true);
    if (bp::Object* cover = Child(*tapped->second, COVER_IMAGE_NUM))
        if (auto* image = cover->get<bp::Image>()) JacketExspansionImage->sprite = image->sprite;
}

void MusicManager::PlayClimax(const MusicListJsonConvert::Music& song) {
    const auto start = Seconds(song.startClimaxTime);
    const auto end = Seconds(song.endClimaxTime);
    auto clip = MusicData->Clip(song.mp3Name);
    // A section needs two readable times, a start of 0 or later and an end after it: "30" to "45"
    // is played, "45" to "30" or "30" to "30" is not. Dropping the clip sends a bad section down
    // the same path as a missing clip.
    if (!start || !end || *start < 0 || *end <= *start) {
        bp::Log::error(kWho + std::string("the climax of ") + song.name + " is not a section: \"" +
                       song.startClimaxTime + "\" to \"" + song.endClimaxTime + "\"");
        clip = nullptr;
    }
    if (!clip) {
        // No preview: the home music plays on, or comes back after another song's preview.
        HomeBgmManager->StopLoopBgm();
        HomeBgmManager->StartHomeBgm();
        return;
    }
    HomeBgmManager->LoopBgmClimax(std::move(clip), *start, *end);
}

void MusicManager::SetDifficultyStar(bp::Object& difficultyStarObj, int difficultyNum) {
    int j = 0;
    // The counter j advances just for children with an image, so other children do not shift the
    // stars. With difficultyNum 2, images 0, 1 and 2 are lit and 3 and 4 are dark; with -1 all are
    // dark.
    for (const auto& star : difficultyStarObj.children())
        if (auto* image = star->get<bp::Image>()) image->sprite = difficultyNum < j++ ? BlackStar : LightStar;
}

void MusicManager::SetClearMusic(bp::Object& clearImage, Difficulty difficulty, const std::string& name) {
    MusicNumber::MusicFlag set{};
    switch (difficulty) {
        case MusicNumber::easy: set = CommonManager->EasyClearFlag; break;
        case MusicNumber::normal: set = CommonManager->NormalClearFlag; break;
        case MusicNumber::hard: set = CommonManager->HardClearFlag; break;
        default: return;
    }
    const auto flag = MusicListJsonConvert->MusicIndex.find(name);
    if (flag == MusicListJsonConvert->MusicIndex.end()) return;
    // The mark shows when adding the song's bit changes nothing, that is, when it is already set.
    // With set 5, flag 4 gives 5 and shows the mark; flag 2 gives 7 and hides it.
    clearImage.setActive((set | flag->second) == set);
}

void MusicManager::ChangeDifficuluty(bp::Button& btn, Difficulty difficulty) {
    if (!ready_) return;
    for (const auto& [name, button] : MusicBtnObjs) {
        if (!button) continue;
        const auto* song = MusicListJsonConvert->FindMusic(name);
        // The same -1 that stands for no lit star is used when the song is not found.
        const int lastStar = song ? song->difficultyStar.GetDifficultyStar(difficulty) : -1;
        if (bp::Object* stars = Child(*button, DIFFICULTY_IMAGE_NUM)) SetDifficultyStar(*stars, lastStar);
        if (bp::Object* clear = Child(*button, CLEAR_IMAGE_NUM)) SetClearMusic(*clear, difficulty, name);
    }
    CurrentDifficulty = difficulty;
    if (selectedName) CommonManager->MusicNum = MusicListJsonConvert->MusicIndex.at(*selectedName);
    CommonManager->MusicDifficulty = difficulty;
    // The old tab is reset before the new one is coloured, so tapping the current tab again leaves
    // it in SelectedColor.
    if (selectedDifficultyBtn) Tint(*selectedDifficultyBtn, NormalColor);
    Tint(btn, SelectedColor);
    selectedDifficultyBtn = &btn;
}

void MusicManager::BackClothScene() {
    if (!ready_) return;
    DecisionBtn->setInteractable(false);
    // Gives the chosen song its child 4 back, as OnClick does when the choice moves on; it needs
    // selectedName, so the reset comes last.
    if (selectedName)
        if (const auto chosen = MusicBtnObjs.find(*selectedName); chosen != MusicBtnObjs.end() && chosen->second)
            if (bp::Object* frame = Child(*chosen->second, SELECTED_FRAME_NUM)) frame->setActive(true);
    selectedName.reset();
}

void MusicManager::OnClickDecision() {
    // The name is already the chosen one, so OnClick takes its second-tap branch.
    if (selectedName) OnClick(*selectedName);
}
