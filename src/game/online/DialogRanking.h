#pragma once
// The ranking dialog's controller: today, yesterday and all time from the
// game server behind three tabs, the player's own row above the list, and
// the icon page. Each clone of the dialog loads "today" when it starts and
// is destroyed by its close button.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/ImageListSetting.h"
#include "game/online/RankingItemData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class IconChangeDialog;
class ItemControllerLimited;
class RankingItem;
class ServerConnection;

class DialogRanking : public bp::Behaviour {
public:
    using RankingItemData = ::RankingItemData;

    static constexpr std::string_view Today = "today";
    static constexpr std::string_view Yesterday = "yesterday";
    static constexpr std::string_view All = "all";
    // The captions of the periods' subtitles.
    static constexpr std::string_view TodayTitle = "rankingToday";
    static constexpr std::string_view YesterdayTitle = "rankingYesterday";
    static constexpr std::string_view AllTitle = "rankingAll";

    bp::Ref<bp::RectTransform> scrollParent;
    bp::Ref<RankingItem> myselfRannkingObj;
    bp::Ref<bp::Image> titleText;  // the period's subtitle caption
    bp::Ref<bp::Object> errorObject;
    bp::Ref<ItemControllerLimited> itemControllerLimited;
    bp::Ref<bp::Button> yesterdayButton, todayButton, alldayButton;
    std::shared_ptr<const ImageListSetting> rankingIconList, rankingCostumeList, rankingBackgroundList;
    bp::Ref<ServerConnection> serverConnection;
    bp::Ref<IconChangeDialog> iconListDialog;
    bp::Ref<bp::Object> scrollRanking;
    bp::Ref<bp::Button> changeIconButton;  // the list's way to the icon page
    bp::Ref<bp::Image> titleImage;
    std::shared_ptr<const bp::Sprite> titleSpriteRanking, titleSpriteIcon;

    // A reply read as rows; throws bp::ContentError when the body is not a
    // JSON array of row objects (a reply of another shape is never taken in part).
    template <class T>
    static std::vector<T> ListFromJson(const std::string& json);

    void onStart() override;
    void onDestroy() override;

    // Loads the period ("today", "yesterday", "all") and the own row. A
    // newer load replaces an older one: the older one's replies are ignored.
    void DispRanking(std::string_view date);
    void OnTapTodayBottun();
    void OnTapYesterdayBottun();
    void OnTapAllBottun();
    void OnTapCloseButton();
    void ShowIconList();
    // Shows the stored icon on the own row and goes back to the list.
    void UpdateUserIcon();
    // Leaves the icon page for the list with the icon as it was.
    void BackToRanking();

private:
    bool HasReferences() const;
    bp::Ref<bp::Object> ShowLoading();
    void RemoveLoading(const bp::Ref<bp::Object>& loading);
    void TintTabs(std::string_view date);
    void FillOwnRow();
    void ShowOwnRank(std::string rank, std::string score);
    void OnListReply(int load, const bp::Ref<bp::Object>& loading, const std::string& date, const std::string& reply);
    void OnOwnReply(int load, const std::string& reply);
    void OnFailure(int load, const bp::Ref<bp::Object>& loading);
    void ShowErrorAndClearList();
    void ShowSubtitle(std::string_view caption);
    // The list with its tabs, subtitle and icon button, or none of them while the icons are chosen.
    void ShowRankingPage(bool shown);

    int latestLoad_ = 0;
    std::vector<bp::Ref<bp::Object>> loadings_;
};
