/*
 * Fills the item objects of an InfiniteScroll with ranking rows. OnPostSetupItems hooks the
 * scroll's update event and sizes the content; each update then hands a position and an object to
 * OnUpdateItem, which hides the object or writes the row into it. The rows, itemMaxCount and the
 * image lists are public and must be set before items are filled.
 */
#include "game/online/ItemControllerLimited.h"

#include <stdexcept>

#include "game/online/RankingItem.h"
#include "game/state/MoneyScript.h"
#include "game/state/RequiredReference.h"
#include "game/widgets/InfiniteScroll.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

void ItemControllerLimited::onCreate() {
    scroll_ = object().get<InfiniteScroll>();
    RequiredReference::Check(static_cast<bool>(scroll_), "ItemControllerLimited", "InfiniteScroll");
}

InfiniteScroll& ItemControllerLimited::Scroll() {
    if (!scroll_) throw std::logic_error("ItemControllerLimited without InfiniteScroll");
    return *scroll_;
}

void ItemControllerLimited::OnPostSetupItems() {
    InfiniteScroll& scroll = Scroll();
    // Without this flag a repeated setup would add a second listener and fill each item twice per
    // update.
    if (!listening_) {
        // A row outside the image lists reached while scrolling is hidden.
        scroll.onUpdateItem.add([this](int itemCount, bp::Object& obj) {
            try {
                OnUpdateItem(itemCount, obj);
            } catch (const std::exception& e) {
                bp::Log::warning(std::string("ranking row ") + std::to_string(itemCount) + ": " + e.what());
                obj.setActive(false);
            }
        });
        listening_ = true;
    }
    // The walk starts at this object and stops at the nearest ScrollRect, so scroll views further
    // out keep their movement type.
    for (bp::Object* o = &object(); o; o = o->parent()) {
        if (auto* view = o->get<bp::ScrollRect>()) {
            view->movementType = bp::ScrollRect::MovementType::Elastic;
            break;
        }
    }
    if (bp::RectTransform* content = scroll.contentRect())
        content->sizeDelta.y = scroll.itemScale() * static_cast<float>(itemMaxCount);
}

void ItemControllerLimited::OnUpdateItem(int itemCount, bp::Object& obj) {
    // itemMaxCount is set separately from the rows, so both limits are tested: with 20 rows,
    // position 20 is hidden even if itemMaxCount is 500.
    if (itemCount < 0 || itemCount >= itemMaxCount || itemCount >= static_cast<int>(rankingItemData.size())) {
        obj.setActive(false);
        return;
    }
    // The object may still be hidden from an earlier position, so it is switched on again before
    // it is filled.
    obj.setActive(true);
    RankingItem* item = obj.get<RankingItem>();
    if (!item) throw std::logic_error("ranking item object without RankingItem");
    const RankingItemData& row = rankingItemData[static_cast<std::size_t>(itemCount)];
    ShowRank(*item, row.ranking);
    item->userName->setText(row.user_name);
    item->score->setText(FormatN0(row.GetTotalScore()));
    item->face->sprite = iconList->At(row.GetIconId());
    item->costume->sprite = rankingCostumeList->At(RankingItemData::ImageNumber(row.costume_suesd));
    item->background->sprite = rankingBackgroundList->At(RankingItemData::ImageNumber(row.background_setting));
}

void ItemControllerLimited::ShowRank(RankingItem& item, const std::string& rank) const {
    // A medal prints its own digit: a rank with a medal shows the medal alone, any other its number alone.
    const auto number = RankingItemData::ParseDecimal(rank);
    // With three medals, rank "3" takes image 2, while rank "4" or text that is no number shows as
    // text.
    const bool medal = number && *number >= 1 && *number <= static_cast<std::int64_t>(startList->iconList.size());
    item.start->sprite = medal ? startList->At(static_cast<int>(*number - 1)) : nullptr;
    item.start->setEnabled(medal);
    item.ranking->setText(rank);
    item.ranking->setEnabled(!medal);
}
