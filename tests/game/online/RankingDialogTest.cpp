// The ranking dialog against a stand-in server: lists, the own row, the
// error notice, late and replaced replies, and the 500-row limit.
#include <gtest/gtest.h>

#include <map>

#include "game/online/RankingDialogFixture.h"
#include "game/online/RankingServerProcess.h"
#include "game/online/RankingStandIn.h"
#include "game/state/MoneyScript.h"
#include "game/state/StoreKeys.h"

namespace rankingtest {
namespace {

// Rows per period, answered at once; the own-row request gets `own`.
RankingStandIn::Script Periods(std::map<std::string, RankingStandIn::Reply> lists,
                               RankingStandIn::Reply own = {200, "[]"}) {
    // The maps are captured by value because the server calls this function long after `Periods`
    // has returned and its parameters are gone.
    return [lists, own](const RankingStandIn::Fields& form) {
        // A request without a userId reads as "(none)" and wants a list. One carrying any userId,
        // even an empty one, gets `own` whatever its date, so the own reply is the same for each
        // period.
        if (RankingStandIn::Field(form, "userId") != "(none)") return own;
        const auto at = lists.find(RankingStandIn::Field(form, "date"));
        // A period the test did not plan for gets a 404, so an unexpected tab load fails visibly
        // instead of passing with an empty list.
        return at == lists.end() ? RankingStandIn::Reply{404, "no such period"} : at->second;
    };
}

TEST_F(RankingDialogTest, OpeningShowsTodayInRankOrderWithTheOwnRow) {
    RankingStandIn server(Periods({{"today", {200, Rows(3)}}},
                                  {200, R"([{"ranking":"2","user_name":"me","total_score":"1234567","icon":"3"}])"}));
    GameServer::SetBaseAddress(server.address());
    // The name is stored before `Open`, and it differs from the "me" in the own reply, so the
    // check on `myName` below shows which of the two the dialog takes.
    store->setString(SystemConst::USER_NAME, "こけし");
    DialogRanking& dialog = Open();
    // Read before `Settle`, while the load that `Open` started has not yet been completed.
    EXPECT_EQ(LoadingIndicators(), 1) << "shown while the request runs";
    Settle();

    const auto rows = ShownRows(dialog);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].position, i);
        EXPECT_EQ(rows[i].rank, std::to_string(i + 1));
        EXPECT_EQ(rows[i].name, "player" + std::to_string(i + 1));
        // `Rows(3)` scores its rows 3000, 2000 and 1000: for i = 0 this is 1000 * (3 - 0),
        // expected as "3,000".
        EXPECT_EQ(rows[i].score, FormatN0(1000 * (3 - i)));
    }
    EXPECT_EQ(dialog.myselfRannkingObj->ranking->text(), "2");
    EXPECT_EQ(dialog.myselfRannkingObj->score->text(), "1,234,567");
    EXPECT_EQ(dialog.myselfRannkingObj->myName->text(), "こけし");
    EXPECT_EQ(Subtitle(dialog), DialogRanking::TodayTitle);
    EXPECT_EQ(dialog.todayButton->colors.normalColor, bp::Color::white());
    // White marks the tab in use, half gray the others. One button is checked through its normal
    // colour and the other through its selected colour, as both have to follow the tab.
    EXPECT_EQ(dialog.yesterdayButton->colors.selectedColor, (bp::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(dialog.errorObject->activeSelf());
    EXPECT_EQ(LoadingIndicators(), 0);

    // The order matters: the list is asked for first and without a userId, then the own row for
    // the same date with the player's id.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], (RankingStandIn::Fields{{"date", "today"}}));
    EXPECT_EQ(requests[1], (RankingStandIn::Fields{{"date", "today"}, {"userId", "player0001"}}));
}

// The subtitle is an image rather than text, so the language is checked through the sprite's
// resource path and through its pixels. The language has to be set before `Open`, which already
// draws the first subtitle.
TEST_F(RankingDialogTest, EachSubtitleIsDrawnInThePlayersLanguage) {
    RankingStandIn server(Periods({{"today", {200, Rows(1)}}, {"yesterday", {200, Rows(1)}}, {"all", {200, Rows(1)}}}));
    GameServer::SetBaseAddress(server.address());
    CommonManager::Instance()->Language = Language::LanguageConst::ENGLISH;
    DialogRanking& dialog = Open();
    // No `Settle` between the taps: the subtitle must change with the tap itself and not wait for
    // the replies.
    for (auto tap :
         {&DialogRanking::OnTapTodayBottun, &DialogRanking::OnTapYesterdayBottun, &DialogRanking::OnTapAllBottun}) {
        (dialog.*tap)();
        ASSERT_NE(dialog.titleText->sprite, nullptr);
        const std::string name = Subtitle(dialog);
        SCOPED_TRACE(name);
        EXPECT_EQ(dialog.titleText->sprite->resourcePath(), "TextImage/English/" + name);
        // The Japanese image of the same name serves as the counterpart. It has to load, since
        // without it the comparison of the pixels would mean nothing.
        const auto japanese = bp::Resources::load<bp::Sprite>("TextImage/Japan/" + name);
        ASSERT_NE(japanese, nullptr);
        EXPECT_NE(dialog.titleText->sprite->texture().pixels(), japanese->texture().pixels());
    }
    // Four loads are under way by now, one from `Open` and one from each tap. They are run out
    // here while the local server still exists.
    Settle();
}

// Each period has its own number of rows (1, 2 and 4), so the row count alone tells whose list is
// on screen. "All" is tapped twice in a row to show that the tab already in use loads again.
TEST_F(RankingDialogTest, TabsLoadTheirPeriodWithTitleAndTints) {
    RankingStandIn server(Periods({{"today", {200, Rows(1)}}, {"yesterday", {200, Rows(2)}}, {"all", {200, Rows(4)}}}));
    GameServer::SetBaseAddress(server.address());
    DialogRanking& dialog = Open();
    Settle();
    const struct {
        void (DialogRanking::*tap)();
        std::string_view title;
        std::size_t rows;
    } tabs[] = {
        {&DialogRanking::OnTapYesterdayBottun, DialogRanking::YesterdayTitle, 2},
        {&DialogRanking::OnTapAllBottun, DialogRanking::AllTitle, 4},
        {&DialogRanking::OnTapAllBottun, DialogRanking::AllTitle, 4},
        {&DialogRanking::OnTapTodayBottun, DialogRanking::TodayTitle, 1},
    };
    const auto gray = bp::Color{0.5f, 0.5f, 0.5f, 1};
    for (const auto& tab : tabs) {
        (dialog.*tab.tap)();
        Settle();
        EXPECT_EQ(Subtitle(dialog), tab.title);
        EXPECT_EQ(ShownRows(dialog).size(), tab.rows) << tab.title;
        // Two flags cover three tabs: yesterday is the one in use when neither of them is set.
        const bool today = tab.title == DialogRanking::TodayTitle, all = tab.title == DialogRanking::AllTitle;
        EXPECT_EQ(dialog.todayButton->colors.normalColor, today ? bp::Color::white() : gray) << tab.title;
        EXPECT_EQ(dialog.alldayButton->colors.selectedColor, all ? bp::Color::white() : gray) << tab.title;
        EXPECT_EQ(dialog.yesterdayButton->colors.normalColor, !today && !all ? bp::Color::white() : gray) << tab.title;
    }
    // `Open` and four taps make five loads, and each asks for the list and the own row: 5 * 2 =
    // 10.
    EXPECT_EQ(server.requests().size(), 10u) << "every load asks twice, the same tab again too";
}

// After a good "today", a failing "yesterday": error shown, list cleared, and
// after a failed request the own row too (a reply that cannot be read leaves it).
TEST_F(RankingDialogTest, FailedLoadsShowTheErrorAndClearTheList) {
    // `list` and `own` are the replies for "yesterday" only. `refused` moves the address to a port
    // without a listener, so in that case the two replies are never asked for.
    const struct {
        const char* name;
        RankingStandIn::Reply list;
        RankingStandIn::Reply own;
        bool refused;
        bool ownRowCleared;
    } cases[] = {
        {"not an array", {200, R"({"ranking":"1"})"}, {200, "[]"}, false, false},
        {"not JSON", {200, "<html>busy</html>"}, {200, "[]"}, false, false},
        {"an array of numbers", {200, "[1, 2]"}, {200, "[]"}, false, false},
        {"HTTP 500", {500, Rows(2)}, {200, "[]"}, false, true},
        {"refused", {200, Rows(2)}, {200, "[]"}, true, true},
        {"own row 500", {200, Rows(2)}, {500, "[]"}, false, true},
    };
    // Each case runs the whole cycle of a good load, a failing one and a good one again, with a
    // server and a dialog of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "today" gets the same good replies in each case, three rows and the own rank 9. That
        // gives the failing load something to clear, and the last load something to bring back.
        RankingStandIn server([&c](const RankingStandIn::Fields& form) {
            if (RankingStandIn::Field(form, "date") == "today")
                return RankingStandIn::Field(form, "userId") == "(none)"
                           ? RankingStandIn::Reply{200, Rows(3)}
                           : RankingStandIn::Reply{200, R"([{"ranking":"9","total_score":"5"}])"};
            // In the "own row 500" case the list itself arrives intact and only the second request
            // fails. The list is still expected to be empty, so a load counts as good only when
            // both requests succeed.
            return RankingStandIn::Field(form, "userId") == "(none)" ? c.list : c.own;
        });
        GameServer::SetBaseAddress(server.address());
        DialogRanking& dialog = Open();
        Settle();
        ASSERT_EQ(ShownRows(dialog).size(), 3u);
        ASSERT_EQ(dialog.myselfRannkingObj->ranking->text(), "9");

        // Changed only after the good load, so that just the "yesterday" requests are refused.
        // `FreePort` closes its socket before returning, which leaves nothing listening on that
        // port.
        if (c.refused)
            GameServer::SetBaseAddress("http://127.0.0.1:" + std::to_string(RankingServerProcess::FreePort()));
        dialog.OnTapYesterdayBottun();
        Settle();
        EXPECT_TRUE(dialog.errorObject->activeSelf());
        EXPECT_TRUE(List(dialog).itemList.empty());
        // "9" and "5" are what the "today" load left behind. They stay when a reply arrived but
        // could not be read, and go when the request itself failed.
        EXPECT_EQ(dialog.myselfRannkingObj->ranking->text(), c.ownRowCleared ? "" : "9");
        EXPECT_EQ(dialog.myselfRannkingObj->score->text(), c.ownRowCleared ? "" : "5");
        EXPECT_EQ(LoadingIndicators(), 0);

        // Needed for the refused case, whose address still points at the closed port; for the
        // others it changes nothing.
        GameServer::SetBaseAddress(server.address());
        dialog.OnTapTodayBottun();
        Settle();
        EXPECT_FALSE(dialog.errorObject->activeSelf()) << "a new load hides the notice";
        EXPECT_EQ(ShownRows(dialog).size(), 3u);
        // The dialog is closed and a step run before the next case, so that its `Open` does not
        // meet this one.
        dialog.OnTapCloseButton();
        step();
    }
}

// The third member of a reply makes the server hold it until `release`. Here that is "yesterday"
// alone, so the dialog first fills normally and then waits on a request that gets no answer.
TEST_F(RankingDialogTest, AReplyAfterTheTimeLimitShowsTheErrorAndIsNeverLookedAt) {
    RankingStandIn server([](const RankingStandIn::Fields& form) {
        const bool yesterday = RankingStandIn::Field(form, "date") == "yesterday";
        return RankingStandIn::Reply{200, Rows(yesterday ? 5 : 2), yesterday};
    });
    GameServer::SetBaseAddress(server.address());
    DialogRanking& dialog = Open();
    Settle();
    dialog.OnTapYesterdayBottun();
    // The two waits bracket the limit: after 240 steps the load must still be pending, and after
    // 360 it must have failed.
    step(60 * 4);
    EXPECT_FALSE(bp::Log::contains("TimeOut"));
    EXPECT_FALSE(dialog.errorObject->activeSelf());
    EXPECT_EQ(LoadingIndicators(), 1);
    step(60 * 2);
    EXPECT_TRUE(bp::Log::contains("TimeOut"));
    EXPECT_TRUE(dialog.errorObject->activeSelf());
    EXPECT_TRUE(List(dialog).itemList.empty());
    EXPECT_EQ(LoadingIndicators(), 0);

    // The five held rows go out only now, after the load has been given up. They must neither fill
    // the list nor take the error notice away.
    server.release();
    Settle();
    EXPECT_TRUE(dialog.errorObject->activeSelf());
    EXPECT_TRUE(List(dialog).itemList.empty()) << "the late rows are not shown";
    // The three are today's list, today's own row and yesterday's list. An own-row request for
    // yesterday would have been the fourth.
    EXPECT_EQ(server.requests().size(), 3u) << "no own-row request follows the late reply";
}

// Today's list is held while yesterday's is answered at once, so the replies arrive in the
// opposite order to the taps. The rows (6 against 2) and the own scores (111 against 444) tell the
// two loads apart.
TEST_F(RankingDialogTest, ATabTappedWhileALoadIsPendingKeepsTheNewerList) {
    RankingStandIn server([](const RankingStandIn::Fields& form) {
        const bool today = RankingStandIn::Field(form, "date") == "today";
        if (RankingStandIn::Field(form, "userId") != "(none)")
            return RankingStandIn::Reply{
                200, today ? R"([{"ranking":"1","total_score":"111"}])" : R"([{"ranking":"4","total_score":"444"}])"};
        return RankingStandIn::Reply{200, Rows(today ? 6 : 2), today};
    });
    GameServer::SetBaseAddress(server.address());
    DialogRanking& dialog = Open();
    dialog.OnTapYesterdayBottun();
    // Each pending load brings its own indicator, and the older load is not ended by the tap.
    EXPECT_EQ(LoadingIndicators(), 2);
    // Waits for three requests: today's held list, yesterday's list and yesterday's own row. The
    // limit of 60 rounds keeps a missing request from hanging the test.
    for (int i = 0; i < 60 && server.requests().size() < 3; ++i) {
        http->finish(0.05);
        step();
    }
    // The third request having reached the server does not mean its reply has been handled, so a
    // few more steps follow before the dialog is read.
    step(5);
    ASSERT_EQ(ShownRows(dialog).size(), 2u);
    EXPECT_EQ(LoadingIndicators(), 1) << "the pending load keeps its own indicator";

    // Today's six rows arrive last, yet the newer load has to keep the list, the subtitle and the
    // own row.
    server.release();
    Settle();
    EXPECT_EQ(ShownRows(dialog).size(), 2u) << "yesterday's list stays under its title";
    EXPECT_EQ(Subtitle(dialog), DialogRanking::YesterdayTitle);
    EXPECT_EQ(dialog.myselfRannkingObj->ranking->text(), "4");
    EXPECT_EQ(dialog.myselfRannkingObj->score->text(), "444");
    EXPECT_FALSE(dialog.errorObject->activeSelf());
    EXPECT_EQ(LoadingIndicators(), 0);
}

// The list is good in each case, so two rows are expected throughout and just the own row varies.
// What cannot be read as a rank shows as empty text, while a missing or unreadable total shows as
// "0".
TEST_F(RankingDialogTest, OwnRowFromTheOwnReply) {
    const struct {
        const char* name;
        const char* userId;
        std::string own;
        const char* rank;
        const char* score;
        std::size_t requests;
    } cases[] = {
        {"empty own reply", "player0001", "[]", "", "0", 2},
        {"a 64-bit total", "player0001", R"([{"ranking":"1","total_score":"3000000000"}])", "1", "3,000,000,000", 2},
        {"no total", "player0001", R"([{"ranking":"12"}])", "12", "0", 2},
        {"a total that is no number", "player0001", R"([{"ranking":"3","total_score":"12a"}])", "3", "0", 2},
        {"never posted a record", "", R"([{"ranking":"1","total_score":"999"}])", "", "0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RankingStandIn server(Periods({{"today", {200, Rows(2)}}}, {200, c.own}));
        GameServer::SetBaseAddress(server.address());
        // Stored before `Open`, because opening starts the load that uses the id. With an empty id
        // the own-row request is left out altogether, which is why that case expects one request
        // and no trace of the 999 on offer.
        store->setString(SystemConst::UserId, c.userId);
        DialogRanking& dialog = Open();
        Settle();
        EXPECT_EQ(dialog.myselfRannkingObj->ranking->text(), c.rank);
        // 3000000000 lies above 2,147,483,647, the largest signed 32-bit number, so a narrower
        // total would show here. "12a" must give 0 and not the 12 at its start.
        EXPECT_EQ(dialog.myselfRannkingObj->score->text(), c.score);
        EXPECT_EQ(ShownRows(dialog).size(), 2u);
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), c.requests);
        // A list request has no userId and reads as "(none)", which passes; only a userId sent
        // with an empty value fails.
        for (const auto& form : requests)
            EXPECT_NE(RankingStandIn::Field(form, "userId"), "") << "never an empty userId";
        dialog.OnTapCloseButton();
        step();
    }
}

TEST_F(RankingDialogTest, ListRowsShowEveryDigitAndMedalsByRank) {
    // The first row uses the last valid index of each image list: icon 11, costume 10 and
    // background 9. The other rows leave members out, to show what stands in for them.
    RankingStandIn server(Periods({{"today", {200, R"([
        {"ranking":"1","user_name":"ねこ","total_score":"3000000000","icon":"11","costume_suesd":"10","background_setting":"9"},
        {"ranking":"1","user_name":"b","total_score":"3000000000"},
        {"ranking":"3","user_name":"c","total_score":"999"},
        {"ranking":"4","user_name":"d"}])"}}}));
    GameServer::SetBaseAddress(server.address());
    DialogRanking& dialog = Open();
    Settle();
    const auto rows = ShownRows(dialog);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].score, "3,000,000,000");
    EXPECT_EQ(rows[0].name, "ねこ");
    EXPECT_EQ(rows[1].rank, "1") << "ties keep the server's rank";
    EXPECT_EQ(rows[2].score, "999");
    EXPECT_EQ(rows[3].score, "0");

    const auto& items = *dialog.itemControllerLimited;
    std::vector<const RankingItem*> shown;
    // Hidden items of the scroll list are skipped, so that `shown[i]` lines up with row i of the
    // reply.
    for (const auto& item : List(dialog).itemList)
        if (item->object().activeSelf()) shown.push_back(item->object().get<RankingItem>());
    EXPECT_EQ(shown[0]->face->sprite, dialog.rankingIconList->iconList[11]);
    EXPECT_EQ(shown[0]->costume->sprite, dialog.rankingCostumeList->iconList[10]);
    EXPECT_EQ(shown[0]->background->sprite, dialog.rankingBackgroundList->iconList[9]);
    EXPECT_EQ(shown[1]->face->sprite, dialog.rankingIconList->iconList[0]) << "absent members read as 0";
    ASSERT_EQ(items.startList->iconList.size(), 3u);
    // The medal follows the rank and stands in place of its text; below the medals the text shows alone.
    const int medals[] = {0, 0, 2};
    // The image index is the rank less one: ranks 1, 1 and 3 give images 0, 0 and 2. Going by row
    // instead would give the second row image 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i]->start->sprite, items.startList->iconList[medals[i]]) << i;
        EXPECT_TRUE(shown[i]->start->enabled() && !shown[i]->ranking->enabled()) << i;
    }
    EXPECT_FALSE(shown[3]->start->enabled());
    EXPECT_TRUE(shown[3]->ranking->enabled());
}

// The first three bodies are each one past the last valid index, the fourth is not a number, and
// the fifth is negative. In the fifth the first row is good, so a failure further down must also
// take away what was set up before it.
TEST_F(RankingDialogTest, ARowOutsideTheImageListsShowsTheErrorAndClearsTheList) {
    const char* rows[] = {
        R"([{"ranking":"1","costume_suesd":"11"}])",
        R"([{"ranking":"1","background_setting":"10"}])",
        R"([{"ranking":"1","icon":"12"}])",
        R"([{"ranking":"1","costume_suesd":"x"}])",
        R"([{"ranking":"1"},{"ranking":"2","background_setting":"-1"}])",
    };
    for (const char* body : rows) {
        SCOPED_TRACE(body);
        RankingStandIn server(Periods({{"today", {200, body}}}));
        GameServer::SetBaseAddress(server.address());
        DialogRanking& dialog = Open();
        Settle();
        EXPECT_TRUE(dialog.errorObject->activeSelf());
        EXPECT_TRUE(List(dialog).itemList.empty());
        // The reply itself was a good 200, so the one request is the list. The load stops while
        // the rows are being set up, before it reaches the own row.
        EXPECT_EQ(server.requests().size(), 1u) << "no own-row request after a failed set-up";
        EXPECT_EQ(LoadingIndicators(), 0);
        dialog.OnTapCloseButton();
        step();
    }
}

TEST_F(RankingDialogTest, AStoredNumberOutsideItsListFailsTheLoadBeforeAnyRequest) {
    RankingStandIn server(Periods({{"today", {200, Rows(2)}}}));
    GameServer::SetBaseAddress(server.address());
    // The icon list ends at index 11, so 12 is the first number outside it. It is stored before
    // `Open`, since the load checks it before asking the server.
    store->setInt(SystemConst::ICON_ID_KEY, 12);
    DialogRanking& dialog = Open();
    Settle();
    EXPECT_TRUE(dialog.errorObject->activeSelf());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(LoadingIndicators(), 0);
}

// The limit applies to what can be scrolled to, not to what is kept: all 800 rows stay in
// `rankingItemData`, while the content is only 500 rows high.
TEST_F(RankingDialogTest, EightHundredRowsShowTheFirstFiveHundred) {
    RankingStandIn server(Periods({{"today", {200, Rows(800)}}}));
    GameServer::SetBaseAddress(server.address());
    DialogRanking& dialog = Open();
    Settle();
    InfiniteScroll& list = List(dialog);
    EXPECT_EQ(dialog.itemControllerLimited->itemMaxCount, 500);
    EXPECT_EQ(dialog.itemControllerLimited->rankingItemData.size(), 800u);
    EXPECT_FLOAT_EQ(dialog.scrollParent->sizeDelta.y, 500 * list.itemScale());

    // Scrolled to the end and a little past it.
    dialog.scrollParent->setAnchoredPosition({0, 496 * list.itemScale()});
    // The list's update is called directly, so that its items move to the new offset before they
    // are read.
    list.onUpdate();
    const auto rows = ShownRows(dialog);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        EXPECT_LT(row.position, 500);
        EXPECT_EQ(row.rank, std::to_string(row.position + 1));
    }
    // Position 499 shows rank 500, the last row the list may reach although row 501 is in the
    // data.
    EXPECT_EQ(rows.back().position, 499);
    int hidden = 0;
    for (const auto& item : list.itemList) hidden += item->object().activeSelf() ? 0 : 1;
    EXPECT_GT(hidden, 0) << "items at positions 500 and beyond are hidden";
}

TEST_F(RankingDialogTest, ClosingTheDialogWhileLoadingLeavesNothingBehind) {
    // Each reply is held, so the dialog is certain to be closed in the middle of its first
    // request.
    RankingStandIn server([](const RankingStandIn::Fields&) { return RankingStandIn::Reply{200, Rows(3), true}; });
    GameServer::SetBaseAddress(server.address());
    DialogRanking& dialog = Open();
    EXPECT_EQ(LoadingIndicators(), 1);
    dialog.OnTapCloseButton();
    // The dialog and its indicator are looked for only after a step has passed since the close.
    step();
    EXPECT_EQ(engine->find("RankingDialog"), nullptr);
    EXPECT_EQ(LoadingIndicators(), 0);
    // The reply now comes in for a dialog that no longer exists. It must not start the own-row
    // request, so the count stays at 1, nor bring an indicator back.
    server.release();
    Settle();
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(LoadingIndicators(), 0);
}

}  // namespace
}  // namespace rankingtest
