#pragma once
// The comic screen: one four-panel comic per calendar month in a popup, a
// voice button beside each panel, paging between months with wrap-around.
// Each panel's speech is a caption of the player's language laid over the
// panel, and the popup names the month shown. The background music is
// stopped while the screen is up.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

class SoundManager;
class ButtonSE;

class ComicManager : public bp::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const bp::Sprite>;

    enum MonthName { Jan = 1, Feb, Mar, Apr, May, Jun, jul, Aug, Sep, Oct, Nov, Dec };

    static constexpr std::string_view COMIC_VOICE_PATH = "Voice/comic/";
    static constexpr std::string_view COMIC_IMAGE_PATH = "comic/";
    static constexpr int KOMA_NUM = 4;
    static constexpr float TOP_POSITION = 1.0f;

    bp::Ref<::SoundManager> SoundManager;
    std::vector<bp::Ref<bp::Image>> ComicImages;
    // The speech over each panel, and the popup's month title.
    std::vector<bp::Ref<bp::Image>> LineImages;
    bp::Ref<bp::Image> MonthTitle;
    bp::Ref<bp::ScrollRect> ComicScroller;
    MonthName monthIndex = Jan;
    std::vector<bp::Ref<ButtonSE>> buttonSEs;

    void onStart() override;

    struct Cartoon {
        std::vector<SpritePtr> panels;
        std::vector<SpritePtr> lines;  // in the language in use
    };
    // The month's panels and their speech; an entry is empty where its
    // picture is missing.
    Cartoon LoadCartoon(MonthName month) const;
    // Back to the top of the scroll view, one picture per panel with its
    // speech over it; a panel or a line without a picture shows nothing.
    void SetCartoon(const Cartoon& cartoon);
    // The month's own voice line on each panel's button; a panel without a
    // line of its own has a silent button shown as off.
    void SetVoice(MonthName month);
    void GoNext();
    void GoBack();
    // The month's panels, lines, voices and title; the panels once they are
    // there (a build that fetches content brings them first).
    void SetPopUp(MonthName month);
    static MonthName ConvertToEnum(int month);
    // The month's name in resource paths ("jul" for July).
    static std::string_view Name(MonthName month);

private:
    bp::Task ShowWhenPresent(int fetch, MonthName month);
    void ShowMonth(MonthName month);
};
