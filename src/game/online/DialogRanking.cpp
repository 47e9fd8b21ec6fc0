/*
 * Runs the ranking dialog: a period tab leads to DispRanking, which fills the player's row from
 * the store and asks the server for the list. OnListReply builds the scroll items and then
 * requests the player's own row, which OnOwnReply writes in. Each load takes a new number from
 * latestLoad_, and replies with an older number change nothing on the list, so quick tab changes
 * cannot mix periods. The loading code dereferences its references directly, so the ones listed in
 * HasReferences must be set. The icon page replaces the list on screen without reloading it.
 */
#include "game/online/DialogRanking.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "game/online/IconChangeDialog.h"
#include "game/online/ItemControllerLimited.h"
#include "game/online/RankingDialogPaths.h"
#include "game/online/RankingItem.h"
#include "game/online/ServerConnection.h"
#include "game/settings/LanguageManager.h"
#include "game/state/HousePurchased.h"
#include "game/state/MoneyScript.h"
#include "game/state/RequiredReference.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredChoice.h"
#include "game/widgets/InfiniteScroll.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"

namespace SystemConst = Common::SystemConst;

namespace {

const bp::Color kSelectedTab = bp::Color::white();
const bp::Color kOtherTab{0.5f, 0.5f, 0.5f, 1};

}  // namespace

template <class T>
std::vector<T> DialogRanking::ListFromJson(const std::string& json) {
    return T::ReadRows(json);
}

template std::vector<RankingItemData> DialogRanking::ListFromJson<RankingItemData>(const std::string&);

bool DialogRanking::HasReferences() const {
    // The scroll parent counts as present only with an InfiniteScroll on its object, which the
    // list code fetches and uses directly.
    const std::pair<const char*, bool> required[] = {
        {"scrollParent", scrollParent && scrollParent->object().get<InfiniteScroll>()},
        {"myselfRannkingObj", static_cast<bool>(myselfRannkingObj)},
        {"titleText", static_cast<bool>(titleText)},
        {"errorObject", static_cast<bool>(errorObject)},
        {"itemControllerLimited", static_cast<bool>(itemControllerLimited)},
        {"todayButton", static_cast<bool>(todayButton)},
        {"yesterdayButton", static_cast<bool>(yesterdayButton)},
        {"alldayButton", static_cast<bool>(alldayButton)},
        {"rankingIconList", static_cast<bool>(rankingIconList)},
        {"rankingCostumeList", static_cast<bool>(rankingCostumeList)},
        {"rankingBackgroundList", static_cast<bool>(rankingBackgroundList)},
        {"serverConnection", static_cast<bool>(serverConnection)},
        {"iconListDialog", static_cast<bool>(iconListDialog)},
        {"scrollRanking", static_cast<bool>(scrollRanking)},
        {"changeIconButton", static_cast<bool>(changeIconButton)},
        {"titleImage", static_cast<bool>(titleImage)},
    };
    bool complete = true;
    // Check stands before the && so that it runs for every field; the other way round, the first
    // missing field would hide the rest.
    for (const auto& [field, present] : required)
        complete = RequiredReference::Check(present, "DialogRanking", field) && complete;
    return complete;
}

void DialogRanking::onStart() {
    if (auto* canvas = object().get<bp::Canvas>()) canvas->worldCamera = bp::Camera::main();
    // Has to be set before HasReferences, which counts it as required.
    serverConnection = object().get<ServerConnection>();
    if (!HasReferences()) return;
    DispRanking(Today);
    try {
        iconListDialog->SetStart(*this);
    } catch (const std::exception& e) {
        bp::Log::error(std::string("DialogRanking: the icon page cannot be built: ") + e.what());
    }
}

void DialogRanking::onDestroy() {
    // The indicators sit at the top of the scene, outside the dialog.
    for (const auto& loading : loadings_) RemoveLoading(loading);
}

bp::Ref<bp::Object> DialogRanking::ShowLoading() {
    const bp::Template indicator = bp::Template::resource(std::string(RankingDialogPaths::ServerLoading));
    // The empty reference is accepted by RemoveLoading, so a load works without an indicator.
    if (!indicator) return {};
    bp::Ref<bp::Object> loading = indicator.instantiate().ref();
    // Drops references whose object is already gone, so the list does not grow with each load.
    std::erase_if(loadings_, [](const bp::Ref<bp::Object>& gone) { return !gone; });
    loadings_.push_back(loading);
    return loading;
}

void DialogRanking::RemoveLoading(const bp::Ref<bp::Object>& loading) {
    if (loading) bp::Object::destroy(*loading);
}

void DialogRanking::TintTabs(std::string_view date) {
    const std::pair<bp::Button*, std::string_view> tabs[] = {
        {alldayButton.get(), All}, {todayButton.get(), Today}, {yesterdayButton.get(), Yesterday}};
    for (const auto& [button, period] : tabs) {
        const bp::Color tint = period == date ? kSelectedTab : kOtherTab;
        // The selected colour is set too, so a tab keeps its tint whether or not it is the
        // selected control.
        button->colors.normalColor = tint;
        button->colors.selectedColor = tint;
    }
}

void DialogRanking::FillOwnRow() {
    const bp::SettingsStore& store = bp::Engine::current().settings();
    RankingItem& own = *myselfRannkingObj;
    own.myName->setText(StoredChoice::UserName(store));
    own.face->sprite = rankingIconList->At(store.getInt(SystemConst::ICON_ID_KEY));
    // The stored house goes through ConvertToNumber to get its place in the list; the icon and
    // costume values are used as stored.
    own.background->sprite =
        rankingBackgroundList->At(HouseFlag::HousePurchased::ConvertToNumber(store.getInt(SystemConst::SelectedHouse)));
    own.costume->sprite = rankingCostumeList->At(store.getInt(SystemConst::CostumeSused));
}

void DialogRanking::ShowOwnRank(std::string rank, std::string score) {
    myselfRannkingObj->ranking->setText(std::move(rank));
    myselfRannkingObj->score->setText(std::move(score));
}

void DialogRanking::DispRanking(std::string_view date) {
    // Makes earlier loads stale: if Today is load 1 and Yesterday is tapped before it answers,
    // latestLoad_ is 2 and the reply to load 1 only removes its own indicator.
    const int load = ++latestLoad_;
    const bp::Ref<bp::Object> loading = ShowLoading();
    errorObject->setActive(false);
    try {
        TintTabs(date);
        scrollParent->setAnchoredPosition({0, 0});
        FillOwnRow();
        // An owning copy for the callbacks, since date is only a view and the replies may come
        // after this call has returned.
        const std::string period(date);
        startTask(serverConnection->GetRanking(
            period, {},
            [this, load, loading, period](const std::string& reply) { OnListReply(load, loading, period, reply); },
            [this, load, loading] { OnFailure(load, loading); }));
    } catch (const std::exception& e) {
        bp::Log::warning(std::string("DialogRanking: ") + e.what());
        // Removed here as well as in the callbacks, because an exception before the request starts
        // means no reply would do it.
        RemoveLoading(loading);
        errorObject->setActive(true);
    }
}

void DialogRanking::OnListReply(int load, const bp::Ref<bp::Object>& loading, const std::string& date,
                                const std::string& reply) {
    if (load == latestLoad_) {
        try {
            ItemControllerLimited& items = *itemControllerLimited;
            items.rankingItemData = ListFromJson<RankingItemData>(reply);
            items.itemMaxCount =
                std::min(static_cast<int>(items.rankingItemData.size()), ItemControllerLimited::MaxItemCount);
            // This call and the item creation after it are passed no data, so the rows and the
            // count have to be in place first.
            items.OnPostSetupItems();
            scrollParent->object().get<InfiniteScroll>()->CreateScrollItem();
            const std::string userId = bp::Engine::current().settings().getString(SystemConst::UserId);
            // Without a user id the server would answer the whole list, not the player's row.
            if (userId.empty()) ShowOwnRank({}, "0");
            else
                startTask(serverConnection->GetRanking(
                    date, userId, [this, load](const std::string& own) { OnOwnReply(load, own); },
                    [this, load, loading] { OnFailure(load, loading); }));
        } catch (const std::exception& e) {
            bp::Log::warning(std::string("DialogRanking: the ranking cannot be shown: ") + e.what());
            ShowErrorAndClearList();
        }
    }
    // Reached by stale replies and after errors too; it does not wait for the player's own row.
    RemoveLoading(loading);
}

void DialogRanking::OnOwnReply(int load, const std::string& reply) {
    if (load != latestLoad_) return;
    try {
        const auto rows = ListFromJson<RankingItemData>(reply);
        // No row for the player means a blank rank and a score of 0; otherwise the first row is
        // taken.
        if (rows.empty()) ShowOwnRank({}, "0");
        else ShowOwnRank(rows.front().ranking, FormatN0(rows.front().GetTotalScore()));
    } catch (const std::exception& e) {
        // Only logged: the list already shown stays, and so does the own row's text.
        bp::Log::warning(std::string("DialogRanking: the own row cannot be read: ") + e.what());
    }
}

void DialogRanking::OnFailure(int load, const bp::Ref<bp::Object>& loading) {
    // Comes before the stale check so that an outdated load still takes its indicator away. A
    // failed own-row request ends here too and clears the list already built.
    RemoveLoading(loading);
    if (load != latestLoad_) return;
    ShowOwnRank({}, {});
    ShowErrorAndClearList();
}

void DialogRanking::ShowErrorAndClearList() {
    errorObject->setActive(true);
    scrollParent->object().get<InfiniteScroll>()->ClearAllItem();
}

void DialogRanking::ShowSubtitle(std::string_view caption) {
    titleText->sprite = LanguageManager::Caption(std::string(caption));
}

void DialogRanking::OnTapTodayBottun() {
    ShowSubtitle(TodayTitle);
    DispRanking(Today);
}

void DialogRanking::OnTapYesterdayBottun() {
    ShowSubtitle(YesterdayTitle);
    DispRanking(Yesterday);
}

void DialogRanking::OnTapAllBottun() {
    ShowSubtitle(AllTitle);
    DispRanking(All);
}

void DialogRanking::OnTapCloseButton() { bp::Object::destroy(object()); }

// No load is cancelled here: latestLoad_ stays as it is, so a reply on its way is still applied.
void DialogRanking::ShowIconList() {
    iconListDialog->object().setActive(true);
    ShowRankingPage(false);
    titleImage->sprite = titleSpriteIcon;
}

// The icon page stands alone: the period tabs, the subtitle and the icon button go with the list.
void DialogRanking::ShowRankingPage(bool shown) {
    scrollRanking->setActive(shown);
    titleText->object().setActive(shown);
    for (bp::Button* control : {todayButton.get(), yesterdayButton.get(), alldayButton.get(), changeIconButton.get()})
        if (control) control->object().setActive(shown);
}

void DialogRanking::UpdateUserIcon() {
    // Reads the icon id from the store, so the new choice must be saved before this is called.
    // Only the own row changes; the list is not requested again.
    myselfRannkingObj->face->sprite =
        rankingIconList->At(bp::Engine::current().settings().getInt(SystemConst::ICON_ID_KEY));
    BackToRanking();
}

void DialogRanking::BackToRanking() {
    // Reverses ShowIconList step by step and requests nothing.
    iconListDialog->object().setActive(false);
    ShowRankingPage(true);
    titleImage->sprite = titleSpriteRanking;
}
