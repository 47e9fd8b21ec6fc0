// The ranking dialog's list while scrolling, its name input with its caret
// and its icon page standing alone (left by an icon or by its back button),
// and what of them travels with the next play record.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/online/Database.h"
#include "game/online/IconChangeButton.h"
#include "game/online/IconChangeDialog.h"
#include "game/online/RankingDialogFixture.h"
#include "game/online/RankingStandIn.h"
#include "game/state/MoneyScript.h"
#include "game/state/StoreKeys.h"
#include "game/support/DrawnPixels.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/ui/RectTransform.h"

namespace rankingtest {
namespace {

// Looks a field up in the form that a play record would be sent with. "(none)" stands for a
// missing field, which keeps it apart from one that is present but empty.
std::string RecordField(const std::string& name) {
    for (const auto& [key, value] : Database::RecordForm())
        if (key == name) return value;
    return "(none)";
}

// The list draws 500 rows with a fixed set of items that it moves and refills. The test notes the
// item objects once, then scrolls down and back and checks at each offset that no object was added
// and that each visible row is shown with its own data.
TEST_F(RankingDialogTest, ScrollingFiveHundredRowsReusesTheSameItemsAndEachShowsItsRow) {
    RankingStandIn server([](const RankingStandIn::Fields&) { return RankingStandIn::Reply{200, Rows(500)}; });
    GameServer::SetBaseAddress(server.address());
    DialogRanking& dialog = Open();
    Settle();
    InfiniteScroll& list = List(dialog);
    const std::size_t items = list.itemList.size();
    ASSERT_EQ(items, static_cast<std::size_t>(list.instantateItemCount));
    std::vector<bp::Object*> objects;
    for (const auto& item : list.itemList) objects.push_back(&item->object());

    const float extent = list.itemScale();
    // An ASSERT in here leaves only this lambda, so the loops below go on with the next offset
    // after a failure.
    auto check = [&](float offset) {
        dialog.scrollParent->setAnchoredPosition({0, offset});
        step();
        ASSERT_EQ(list.itemList.size(), items);
        ASSERT_EQ(dialog.scrollParent->object().children().size(), items + 1) << "the items and the hidden prototype";
        for (const auto& item : list.itemList)
            ASSERT_NE(std::find(objects.begin(), objects.end(), &item->object()), objects.end())
                << "no new item object";
        // A row that is partly scrolled out still counts as visible. At an offset of 2.1 row
        // heights the division gives 2, so the third row must still be shown.
        const int firstVisible = static_cast<int>(offset / extent);
        // The lower edge comes from the height of the parent, the window the content moves behind,
        // and is capped at 499, the last row.
        const int lastVisible = std::min(
            499,
            static_cast<int>(
                (offset + dialog.scrollParent->object().parent()->get<bp::RectTransform>()->rect().height) / extent));
        // Marks the positions that have an item. Items may also sit outside the window, so the
        // loop below asks only that no visible row is missing.
        std::vector<bool> seen(500, false);
        for (const auto& row : ShownRows(dialog)) {
            ASSERT_EQ(row.rank, std::to_string(row.position + 1)) << "offset " << offset;
            ASSERT_EQ(row.name, "player" + std::to_string(row.position + 1));
            ASSERT_EQ(row.score, FormatN0(1000 * (500 - row.position)));
            seen[static_cast<std::size_t>(row.position)] = true;
        }
        for (int p = firstVisible; p <= lastVisible; ++p)
            ASSERT_TRUE(seen[static_cast<std::size_t>(p)]) << "row " << p << " at offset " << offset;
    };
    // Downwards in steps shorter than a row, so that offsets fall within rows; upwards in steps of
    // 3.3 rows, so that several items have to change places at once.
    for (float offset = 0; offset <= 490 * extent; offset += extent * 0.7f) check(offset);
    for (float offset = 490 * extent; offset >= 0; offset -= extent * 3.3f) check(offset);
    // The upward loop need not land exactly on 0, so the top is checked separately.
    check(0);
}

TEST_F(RankingDialogTest, ANameTypedAndAnIconPickedAreStoredAtOnceAndTravelWithTheNextRecord) {
    RankingStandIn server([](const RankingStandIn::Fields&) { return RankingStandIn::Reply{200, Rows(2)}; });
    GameServer::SetBaseAddress(server.address());
    store->setString(SystemConst::USER_NAME, "こけし");
    DialogRanking& dialog = Open();
    Settle();

    bp::InputField& name = *dialog.myselfRannkingObj->myName;
    // `setText` is enough to store the name: nothing is confirmed or closed before the store and
    // the record form are read.
    name.setText("ねこ🐱");
    EXPECT_EQ(store->getString(SystemConst::USER_NAME), "ねこ🐱");
    EXPECT_EQ(RecordField("userName"), "ねこ🐱");
    name.setText("");
    EXPECT_EQ(store->getString(SystemConst::USER_NAME), "") << "an empty name is stored too";

    // Typed through the IME: stored when the composition is committed, not before.
    name.onSelect();
    // Builds one input event; the key stays `Unknown` for events that carry text.
    auto event = [](bp::InputEvent::Kind kind, std::string text, bp::Key key = bp::Key::Unknown) {
        bp::InputEvent e;
        e.kind = kind;
        e.text = std::move(text);
        e.key = key;
        return e;
    };
    // Text still being composed must not reach the store, which keeps the empty name from before.
    name.processEvent(event(bp::InputEvent::Kind::Composition, "ねこ"));
    EXPECT_EQ(store->getString(SystemConst::USER_NAME), "");
    // The composition is emptied first and the final text then arrives as an ordinary text event,
    // which is what gets stored.
    name.processEvent(event(bp::InputEvent::Kind::Composition, ""));
    name.processEvent(event(bp::InputEvent::Kind::Text, "猫です"));
    EXPECT_EQ(store->getString(SystemConst::USER_NAME), "猫です");
    // Each of these characters takes three bytes in UTF-8, so removing a single byte would leave a
    // broken string in the store.
    name.processEvent(event(bp::InputEvent::Kind::KeyDown, "", bp::Key::Backspace));
    EXPECT_EQ(store->getString(SystemConst::USER_NAME), "猫で") << "a whole character goes";
    name.processEvent(event(bp::InputEvent::Kind::KeyDown, "", bp::Key::Enter));
    EXPECT_FALSE(name.isFocused());
    // The field cuts the text before storing it: of 40 characters 32 remain, for text set by code
    // as well.
    name.setText(std::string(40, 'a'));
    EXPECT_EQ(store->getString(SystemConst::USER_NAME), std::string(32, 'a')) << "the server takes 32 characters";

    dialog.ShowIconList();
    step();
    EXPECT_TRUE(dialog.iconListDialog->object().activeSelf());
    EXPECT_FALSE(dialog.scrollRanking->activeSelf());
    EXPECT_EQ(dialog.titleImage->sprite, dialog.titleSpriteIcon);
    const auto buttons = dialog.iconListDialog->object().getInChildren<IconChangeButton>();
    ASSERT_EQ(buttons.size(), dialog.rankingIconList->iconList.size());
    // Button i must carry index i and show image i, because the index is what is stored and later
    // used to find the face.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->iconIndex, static_cast<int>(i));
        EXPECT_EQ(buttons[i]->iconImage->sprite, dialog.rankingIconList->iconList[i]);
    }

    // Back leaves the page with the icon as it was.
    const int iconBefore = store->getInt(SystemConst::ICON_ID_KEY);
    const auto faceBefore = dialog.myselfRannkingObj->face->sprite;
    bp::Button* back = nullptr;
    // The page holds the icon buttons too, so the back button is picked out by its object's name.
    for (auto* button : dialog.iconListDialog->object().getInChildren<bp::Button>())
        if (button->object().name == "Back") back = button;
    ASSERT_NE(back, nullptr);
    back->onClick.invoke();
    step();
    EXPECT_FALSE(dialog.iconListDialog->object().activeSelf());
    EXPECT_TRUE(dialog.scrollRanking->activeSelf());
    EXPECT_EQ(dialog.titleImage->sprite, dialog.titleSpriteRanking);
    EXPECT_EQ(store->getInt(SystemConst::ICON_ID_KEY), iconBefore);
    EXPECT_EQ(dialog.myselfRannkingObj->face->sprite, faceBefore);

    // Back has closed the page, so it is opened again. The buttons found earlier are still used.
    dialog.ShowIconList();
    step();
    buttons[7]->OnTapIcon();
    EXPECT_EQ(store->getInt(SystemConst::ICON_ID_KEY), 7);
    EXPECT_EQ(RecordField("icon"), "7");
    EXPECT_EQ(dialog.myselfRannkingObj->face->sprite, dialog.rankingIconList->iconList[7]);
    EXPECT_FALSE(dialog.iconListDialog->object().activeSelf());
    EXPECT_TRUE(dialog.scrollRanking->activeSelf());
    EXPECT_EQ(dialog.titleImage->sprite, dialog.titleSpriteRanking);

    dialog.OnTapCloseButton();
    step();
    // A second dialog has to take the name and the face from the store, as the first one has been
    // closed.
    DialogRanking& again = Open();
    EXPECT_EQ(again.myselfRannkingObj->myName->text(), std::string(32, 'a'));
    EXPECT_EQ(again.myselfRannkingObj->face->sprite, again.rankingIconList->iconList[7]);
    EXPECT_EQ(Subtitle(again), DialogRanking::TodayTitle) << "every opening starts with today";
    Settle();
}

}  // namespace
}  // namespace rankingtest

namespace rankingtest {
namespace {

// The drawn dialog: the icon page with neither the period tabs nor the
// subtitle behind it, both back with the list; the focused name field's caret.
TEST_F(RankingDialogTest, TheIconPageStandsAloneAndTheFocusedNameShowsItsCaret) {
    RankingStandIn server([](const RankingStandIn::Fields&) { return RankingStandIn::Reply{200, Rows(2)}; });
    GameServer::SetBaseAddress(server.address());
    bp::OffscreenTarget target(540, 960);
    // The renderer belongs to the local `target`, so it is taken out of the engine again at the
    // end of the test, before `target` is destroyed.
    engine->addSystem(&target.renderer());
    // Pictures are written only when the environment variable names a folder; otherwise this does
    // nothing.
    const auto save = [&](const char* name) {
        if (const char* folder = std::getenv("BEATPURSE_SHOTS")) target.savePng(std::filesystem::path(folder) / name);
    };
    DialogRanking& dialog = Open();
    Settle();
    std::vector<bp::Object*> rankingParts{&dialog.titleText->object(), &dialog.todayButton->object(),
                                          &dialog.yesterdayButton->object(), &dialog.alldayButton->object(),
                                          &dialog.changeIconButton->object()};
    const auto drawnOver = [&](bp::Object& part) {
        return gametest::DrawnOver(target, part.get<bp::RectTransform>()->screenRect());
    };
    std::vector<std::vector<bp::Color32>> withList;
    // The pixels over each part while the list is shown, kept for comparison with the icon page.
    for (bp::Object* part : rankingParts) withList.push_back(drawnOver(*part));

    bp::InputField& name = *dialog.myselfRannkingObj->myName;
    name.onSelect();
    step();
    ASSERT_TRUE(name.caret);
    EXPECT_TRUE(name.caret->enabled());
    const bp::RectF caret = name.caret->object().get<bp::RectTransform>()->screenRect();
    const bp::RectF field = name.object().get<bp::RectTransform>()->screenRect();
    EXPECT_TRUE(caret.x > field.x && caret.xMax() < field.xMax() && caret.y > field.y && caret.yMax() < field.yMax())
        << "the caret sits inside the field";
    const bp::Color32 drawn = target.pixelAtScreen(caret.center());
    // The three channels together stay below 480, that is below 160 on average, which a light
    // field background would exceed.
    EXPECT_LT(drawn.r + drawn.g + drawn.b, 3 * 160) << "drawn in the text's dark colour";
    save("ranking-name.png");
    bp::InputEvent enter;
    enter.kind = bp::InputEvent::Kind::KeyDown;
    enter.key = bp::Key::Enter;
    // Enter ends the input, so the caret is gone before the page changes.
    name.processEvent(enter);

    dialog.ShowIconList();
    step();
    save("ranking-icons.png");
    for (std::size_t i = 0; i < rankingParts.size(); ++i) {
        SCOPED_TRACE(rankingParts[i]->name);
        EXPECT_FALSE(rankingParts[i]->activeInHierarchy());
        // Being inactive is not enough: over 20 pixels must also differ from the picture taken
        // with the list, so the part has really left the screen.
        EXPECT_GT(gametest::Differing(drawnOver(*rankingParts[i]), withList[i]), 20) << "no longer drawn there";
    }

    // Picking an icon closes the page, and the tabs, the subtitle and the icon button must all
    // come back with the list.
    dialog.iconListDialog->object().getInChildren<IconChangeButton>()[3]->OnTapIcon();
    step();
    for (bp::Object* part : rankingParts) EXPECT_TRUE(part->activeInHierarchy()) << part->name;
    engine->removeSystem(&target.renderer());
}

}  // namespace
}  // namespace rankingtest
