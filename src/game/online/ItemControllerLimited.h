#pragma once
// The ranking list's item controller, beside the InfiniteScroll it needs on
// the list's content: fills an item object with the row of its position and
// hides items outside the rows shown (at most MaxItemCount). A row's medal
// follows its rank, so tied rows share it.
#include <memory>
#include <string>
#include <vector>

#include "game/online/ImageListSetting.h"
#include "game/online/RankingItemData.h"
#include "game/widgets/IInfiniteScrollSetup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class InfiniteScroll;
class RankingItem;

class ItemControllerLimited : public bp::Behaviour, public IInfiniteScrollSetup {
public:
    static constexpr int MaxItemCount = 500;

    int itemMaxCount = 0;
    std::shared_ptr<const ImageListSetting> iconList;
    std::shared_ptr<const ImageListSetting> rankingCostumeList;
    std::shared_ptr<const ImageListSetting> rankingBackgroundList;
    std::shared_ptr<const ImageListSetting> startList;
    std::vector<RankingItemData> rankingItemData;

    void onCreate() override;

    // Listens to the list's scrolling (once), makes the scroll view elastic
    // and sizes the content for itemMaxCount rows.
    void OnPostSetupItems() override;
    // Throws when the row's icon, outfit or house number is outside its list.
    void OnUpdateItem(int itemCount, bp::Object& obj) override;

private:
    InfiniteScroll& Scroll();
    // Ranks 1 to the medal count show their medal (startList), which prints the rank, in place of the rank's
    // text; the others show the text alone.
    void ShowRank(RankingItem& item, const std::string& rank) const;

    bp::Ref<InfiniteScroll> scroll_;
    bool listening_ = false;
};
