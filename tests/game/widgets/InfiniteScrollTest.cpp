/*
 * Checks that a scroll list reuses a fixed set of item objects by moving them from one end to the
 * other as its content moves. The fixture builds a canvas, view, content and prototype; each test
 * sets instantateItemCount before calling CreateScrollItem, which makes the items. Scroll then
 * shifts the content and ticks the list by hand, and the tests compare itemList, currentItemNo and
 * the positions raised through onUpdateItem. Recorder sits on the content object beside the list
 * and notes the set-up calls that arrive through IInfiniteScrollSetup.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/support/GameFixture.h"
#include "game/widgets/IInfiniteScrollSetup.h"
#include "game/widgets/InfiniteScroll.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

namespace {

class Recorder : public bp::Behaviour, public IInfiniteScrollSetup {
public:
    std::vector<std::pair<int, std::string>> filled;
    int postSetups = 0;
    void OnPostSetupItems() override { ++postSetups; }
    // The name is copied at the moment of the call, so the pairs compared later also show that an
    // item was given its number as a name before it was filled.
    void OnUpdateItem(int itemCount, bp::Object& obj) override { filled.emplace_back(itemCount, obj.name); }
};

// A vertical scroll view whose content carries the list, with items 100 high.
class InfiniteScrollTest : public gametest::GameTest {
protected:
    InfiniteScrollTest() {
        bp::Object& canvas = bp::Object::create("Canvas");
        canvas.add<bp::Canvas>();
        bp::Object& view = bp::Object::create("View", &canvas);
        view.add<bp::RectTransform>().sizeDelta = {600, 500};
        scroll = &view.add<bp::ScrollRect>();
        bp::Object& content = bp::Object::create("Content", &view);
        content.add<bp::RectTransform>().sizeDelta = {600, 5000};
        content_ = content.get<bp::RectTransform>();
        bp::Object& prototype = bp::Object::create("Item", &content);
        prototype.add<bp::RectTransform>().sizeDelta = {600, 100};
        list = &content.add<InfiniteScroll>();
        list->itemPrototype = prototype.get<bp::RectTransform>();
        // Items made here are 600 by 100 whatever the prototype measures, so a test that resizes
        // only the prototype can tell which of the two sets the spacing.
        list->itemTemplate = bp::Template("Item", [](bp::Object* parent) -> bp::Object& {
            bp::Object& item = bp::Object::create("Item", parent);
            item.add<bp::RectTransform>().sizeDelta = {600, 100};
            return item;
        });
        controller = &content.add<Recorder>();
        // Switched on so that setting up a vertical list has something to switch off.
        scroll->horizontal = true;
        step();
    }

    std::vector<std::string> ItemNames() const {
        std::vector<std::string> names;
        for (const auto& item : list->itemList) names.push_back(item->object().name);
        return names;
    }
    float ItemY(const std::string& name) const {
        // Looks up by name because moving items reorders itemList. The missing case must record a
        // failure itself, since the 0 it returns is also a real position.
        for (const auto& item : list->itemList)
            if (item->object().name == name) return item->anchoredPosition().y;
        ADD_FAILURE() << "no item " << name;
        return 0;
    }
    // A larger contentY means further on in the list, and the list sees it as a more negative
    // offset. Calling onUpdate directly instead of step() gives the list exactly one tick with no
    // full frame around it.
    void Scroll(float contentY) {
        content_->setAnchoredPosition({0, contentY});
        list->onUpdate();
    }

    bp::ScrollRect* scroll;
    bp::RectTransform* content_;
    InfiniteScroll* list;
    Recorder* controller;
};

TEST_F(InfiniteScrollTest, SetUpCreatesNamedItemsAtTheirPositionsAndFillsThemOnce) {
    list->instantateItemCount = 4;
    list->CreateScrollItem();
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_FLOAT_EQ(ItemY("2"), -200);
    EXPECT_FALSE(list->itemPrototype->object().activeSelf());
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(scroll->content.get(), content_);
    // Exactly four pairs also means that the fixture's own step() had filled nothing before
    // CreateScrollItem ran.
    EXPECT_EQ(controller->filled, (std::vector<std::pair<int, std::string>>{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}));
    EXPECT_EQ(controller->postSetups, 1);
    EXPECT_FLOAT_EQ(list->itemScale(), 100);
}

TEST_F(InfiniteScrollTest, ASecondSetUpReplacesTheItems) {
    list->instantateItemCount = 3;
    list->CreateScrollItem();
    std::vector<bp::Object*> first;
    for (const auto& item : list->itemList) first.push_back(&item->object());
    list->CreateScrollItem();
    // The old objects are only marked for destruction at this point, so the child count below has
    // to wait for a step.
    for (bp::Object* old : first) EXPECT_TRUE(old->destroyPending());
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"0", "1", "2"}));
    step();
    EXPECT_EQ(content_->object().children().size(), 4u);  // prototype and three items
}

TEST_F(InfiniteScrollTest, NoItemsStillFinishesSetUpAndScrollingDoesNothing) {
    list->instantateItemCount = 0;
    list->CreateScrollItem();
    EXPECT_TRUE(list->itemList.empty());
    EXPECT_EQ(controller->postSetups, 1);
    int raised = 0;
    // Added after CreateScrollItem, so the listener hears only what scrolling raises and not the
    // initial fills.
    list->onUpdateItem.add([&](int, bp::Object&) { ++raised; });
    Scroll(1000);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(list->currentItemNo, 0);
}

TEST_F(InfiniteScrollTest, ScrollingOnMovesTheFirstItemToTheEnd) {
    list->instantateItemCount = 9;
    list->CreateScrollItem();
    std::vector<std::pair<int, std::string>> raised;
    list->onUpdateItem.add([&](int position, bp::Object& item) { raised.emplace_back(position, item.name); });
    Scroll(250);  // contentOffset -250
    // An offset of -250 is past two item heights but not three, so one item moves: "0" leaves
    // position 0 for position 9 at y -900. The reference offset becomes -100, which leaves -150,
    // less than two heights, and the moving stops.
    EXPECT_EQ(raised, (std::vector<std::pair<int, std::string>>{{9, "0"}}));
    EXPECT_EQ(list->itemList.back()->object().name, "0");
    EXPECT_FLOAT_EQ(ItemY("0"), -900);
    EXPECT_EQ(list->currentItemNo, 1);
    EXPECT_FLOAT_EQ(list->diffPreFramePosition, -100);
}

TEST_F(InfiniteScrollTest, AFastFlingMovesSeveralItemsInOneTick) {
    list->instantateItemCount = 9;
    list->CreateScrollItem();
    std::vector<int> raised;
    list->onUpdateItem.add([&](int position, bp::Object&) { raised.push_back(position); });
    Scroll(650);
    // Each move takes 100 off the remaining distance: 650, 550, 450, 350 and 250 are above 200 and
    // move an item, while 150 does not. That gives five moves, to positions 9 through 13.
    EXPECT_EQ(raised, (std::vector<int>{9, 10, 11, 12, 13}));
    EXPECT_EQ(list->currentItemNo, 5);
    // Going back undoes four of the five moves in one tick, so item "1" is first again at its
    // original y of -100.
    Scroll(150);  // back toward the start
    EXPECT_EQ(list->currentItemNo, 1);
    EXPECT_EQ(ItemNames().front(), "1");
    EXPECT_FLOAT_EQ(ItemY("1"), -100);
}

TEST_F(InfiniteScrollTest, OverScrollPastTheStartMovesTheLastItemBeforeTheFirst) {
    list->instantateItemCount = 9;
    list->CreateScrollItem();
    std::vector<std::pair<int, std::string>> raised;
    list->onUpdateItem.add([&](int position, bp::Object& item) { raised.emplace_back(position, item.name); });
    Scroll(-30);
    // Passing the start by only 30 is enough for a move, and positions may go negative: the last
    // item becomes position -1, one height above the first at y 100.
    EXPECT_EQ(raised, (std::vector<std::pair<int, std::string>>{{-1, "8"}}));
    EXPECT_EQ(ItemNames().front(), "8");
    EXPECT_FLOAT_EQ(ItemY("8"), 100);
    EXPECT_EQ(list->currentItemNo, -1);
}

TEST_F(InfiniteScrollTest, HorizontalListsUseTheWidthAndTheXOffset) {
    list->direction = InfiniteScroll::Direction::Horizontal;
    // The template still makes items 600 wide, so a scale of 120 and a last item at 4 x 120 = 480
    // show that the spacing comes from the prototype.
    list->itemPrototype->sizeDelta = {120, 100};
    list->instantateItemCount = 5;
    list->CreateScrollItem();
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    EXPECT_FLOAT_EQ(list->itemScale(), 120);
    EXPECT_FLOAT_EQ(list->itemList.back()->anchoredPosition().x, 480);
    // Two widths are 240, so an offset of -250 moves one item and leaves -130, which moves no
    // more.
    content_->setAnchoredPosition({-250, 0});
    list->onUpdate();
    EXPECT_EQ(list->currentItemNo, 1);
}

}  // namespace
