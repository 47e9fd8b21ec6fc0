#pragma once
// The comic screen: one four-panel comic per calendar month in a popup, a
// voice button beside each panel, paging between months with wrap-around.
// The background music is stopped while the screen is up.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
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
    bp::Ref<bp::ScrollRect> ComicScroller;
    MonthName monthIndex = Jan;
    std::vector<bp::Ref<ButtonSE>> buttonSEs;

    void onStart() override;

    // The month's panels; an entry is empty where its picture is missing.
    std::vector<SpritePtr> LoadCartoon(MonthName month) const;
    // Back to the top of the scroll view, one picture per panel; a panel
    // without a picture shows nothing.
    void SetCartoon(const std::vector<SpritePtr>& sprites);
    // The month's own voice line on each panel's button; a panel without a
    // line of its own has a silent button shown as off.
    void SetVoice(MonthName month);
    void GoNext();
    void GoBack();
    void SetPopUp(MonthName month);
    static MonthName ConvertToEnum(int month);
    // The month's name in resource paths ("jul" for July).
    static std::string_view Name(MonthName month);
};
