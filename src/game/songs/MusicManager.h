#pragma once
// The song list screen: one button per song with its cover, title plate (a
// caption of the player's language), stars and clear mark at the shown difficulty; difficulty tabs that open once every
// song is cleared below them; a first tap chooses a song and loops its
// climax, a second tap (or the decision button) starts its performance.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/songs/MusicListJsonConvert.h"
#include "game/state/MusicNumber.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

class ButtonSE;
class CommonManager;
class HomeBgmManager;
class LoadSceneScript;
class MusicData;
namespace bp {
class Button;
class Image;
class Object;
}  // namespace bp

class MusicManager : public bp::Behaviour {
public:
    using Difficulty = MusicNum::MusicNumber::Difficulty;

    bp::Ref<::MusicListJsonConvert> MusicListJsonConvert;
    Difficulty CurrentDifficulty = MusicNum::MusicNumber::easy;
    bp::Ref<::CommonManager> CommonManager;
    bp::Ref<::HomeBgmManager> HomeBgmManager;
    bp::Ref<bp::Object> ScrollContent;
    bp::Template MusicBtnTemplate;
    static constexpr int COVER_IMAGE_NUM = 0;
    static constexpr int MUSIC_NAME_NUM = 1;
    static constexpr int DIFFICULTY_IMAGE_NUM = 2;
    static constexpr int CLEAR_IMAGE_NUM = 3;
    static constexpr int SELECTED_FRAME_NUM = 4;
    std::shared_ptr<const bp::Sprite> LightStar;
    std::shared_ptr<const bp::Sprite> BlackStar;
    std::map<std::string, bp::Ref<bp::Object>, std::less<>> MusicBtnObjs;
    std::optional<std::string> selectedName;
    bp::Ref<bp::Button> EasyButoon;
    bp::Ref<bp::Button> NormalButton;
    bp::Ref<bp::Button> HardButton;
    bp::Ref<bp::Button> selectedDifficultyBtn;
    bp::Color NormalColor = bp::Color::white();
    bp::Color SelectedColor = bp::Color::white();
    bp::Ref<bp::Button> DecisionBtn;
    bp::Ref<::LoadSceneScript> LoadSceneScript;
    bp::Ref<ButtonSE> bs;
    bp::Ref<bp::Image> JacketExspansionImage;
    bp::Ref<::MusicData> MusicData;
    bool easyClear = false;
    bool normalClear = false;

    // Finds the shared objects, builds the song buttons and opens the tabs
    // whose lower difficulty is fully cleared. A missing reference is logged.
    void onStart() override;

    void CreateMusicObject(Difficulty difficulty);
    void SetMusicBtn(bp::Object& obj, const MusicListJsonConvert::Music& music, Difficulty difficulty);
    void AddButtonEvent(bp::Button& btn, const std::string& name);
    // A tap on a song button: chooses the song, or starts it when it is chosen.
    void OnClick(const std::string& name);
    // Lights the stars 0 to difficultyNum of a star row.
    void SetDifficultyStar(bp::Object& difficultyStarObj, int difficultyNum);
    void SetClearMusic(bp::Object& clearImage, Difficulty difficulty, const std::string& name);
    // A tap on an open difficulty tab; the chosen song stays chosen.
    void ChangeDifficuluty(bp::Button& btn, Difficulty difficulty);
    // Leaving the song list: no song stays chosen.
    void BackClothScene();
    // The decision button: starts the chosen song, as its second tap does.
    void OnClickDecision();

private:
    bool FindReferences();
    void PlayClimax(const MusicListJsonConvert::Music& song);

    bool ready_ = false;
};
