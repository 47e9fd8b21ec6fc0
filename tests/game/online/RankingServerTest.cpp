// The ranking dialog against the real ranking server with a fresh database:
// records of several players, the three periods, the own row, and a name
// changed in the dialog reaching the next ranking with the next record.
#include <gtest/gtest.h>

#include "game/online/Database.h"
#include "game/online/IconChangeButton.h"
#include "game/online/IconChangeDialog.h"
#include "game/online/RankingDialogFixture.h"
#include "game/online/RankingServerProcess.h"
#include "game/state/StoreKeys.h"

#ifdef BEATPURSE_SERVER_BIN

namespace rankingtest {
namespace {

// A finished easy performance of "Shooting Star" in the first outfit and house,
// which earns score + bonus.
void StorePerformance(bp::SettingsStore& store, int score, int bonus, int plays) {
    store.setString(SystemConst::PlayMusic, "Shooting Star");
    store.setString(SystemConst::Difficulty, "easy");
    store.setInt(SystemConst::Score, score);
    store.setInt(SystemConst::Successes, 18);
    store.setInt(SystemConst::Failures, 2);
    store.setInt(SystemConst::Avoidances, 3);
    store.setInt(SystemConst::CostumeSused, 0);
    store.setInt(SystemConst::Bonusstage, bonus);
    store.setString(SystemConst::FirsrtLogin, "2026-03-01 09:15:00");
    store.setString(SystemConst::LastLogin, "2026-03-10 20:00:00");
    store.setString(SystemConst::TotalPlayTime, "00:10:00");
    store.setInt(SystemConst::TotalPlay, plays);
    store.setInt(SystemConst::PurchasedCloth, 1);
    store.setInt(SystemConst::PurchasedHouse, 1);
    store.setInt(SystemConst::SelectedHouse, 1);
    store.setInt(SystemConst::Money, 5000);
}

// The server belongs to the fixture, so each test starts its own process and no rows carry over
// from one test to the next. The base address is set in the constructor, after the server is up
// and before a test can open the dialog, so the dialog's first request already goes to this
// process.
class RankingServerTest : public RankingDialogTest {
protected:
    RankingServerTest() : server(BEATPURSE_SERVER_BIN, std::string(BEATPURSE_SOURCE_DIR) + "/assets") {
        GameServer::SetBaseAddress(server.address());
    }

    // Posts the record the game would post from the store now.
    void PostRecord() {
        // The form is built from the store at the moment of the call, so user, name, icon and
        // score have to be set beforehand. A failed ASSERT here leaves only this helper; the test
        // that called it runs on with the failure noted.
        httplib::Client client("127.0.0.1", server.port());
        const auto reply = client.Post("/rhythm/rhythmRecord.php", bp::HttpClient::encodeForm(Database::RecordForm()),
                                       "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200) << reply->body;
    }
    // Switches the shared store to another player and leaves it there. The dialog later takes the
    // own row from the same store, so the last call decides whose row that is, unless the test
    // sets the user again.
    void PostAs(const std::string& userId, const std::string& name, int icon, int score, int plays) {
        store->setString(SystemConst::UserId, userId);
        store->setString(SystemConst::USER_NAME, name);
        store->setInt(SystemConst::ICON_ID_KEY, icon);
        StorePerformance(*store, score, 0, plays);
        PostRecord();
    }

    RankingServerProcess server;
};

TEST_F(RankingServerTest, ThePeriodsShowTheServersRowsInRankOrderAndTheOwnRow) {
    PostAs("alice0001", "アリス", 1, 1500, 1);
    PostAs("alice0001", "アリス", 1, 900, 2);
    PostAs("bob000001", "Bob", 2, 1200, 1);
    PostAs("carol0001", "小红", 3, 1200, 1);
    // Posted last on purpose: the store still holds player0001 when the dialog opens, which makes
    // this row the own one.
    PostAs("player0001", "こけし", 4, 700, 1);

    DialogRanking& dialog = Open();
    Settle();
    struct Expected {
        std::string rank, name, score;
    };
    // Scores add up per player: 1500 + 900 gives 2,400 for the first. The two with 1,200 share
    // rank 2, and the next player gets rank 4, not 3, because three players stand above.
    const std::vector<Expected> today{
        {"1", "アリス", "2,400"}, {"2", "Bob", "1,200"}, {"2", "小红", "1,200"}, {"4", "こけし", "700"}};
    auto check = [&](const std::vector<Expected>& expected) {
        const auto rows = ShownRows(dialog);
        // Leaves the lambda when the counts differ, so the loop below can't index past the shorter
        // list.
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].rank, expected[i].rank) << i;
            EXPECT_EQ(rows[i].name, expected[i].name) << i;
            EXPECT_EQ(rows[i].score, expected[i].score) << i;
        }
    };
    check(today);
    EXPECT_EQ(dialog.myselfRannkingObj->ranking->text(), "4");
    EXPECT_EQ(dialog.myselfRannkingObj->score->text(), "700");
    EXPECT_FALSE(dialog.errorObject->activeSelf());

    // All records were posted moments ago, so the all-time list has to equal today's, while
    // yesterday's is empty. An empty period is a normal answer: the own row shows no rank and a
    // score of 0, and the error object stays hidden.
    dialog.OnTapAllBottun();
    Settle();
    check(today);
    dialog.OnTapYesterdayBottun();
    Settle();
    check({});
    EXPECT_EQ(dialog.myselfRannkingObj->ranking->text(), "");
    EXPECT_EQ(dialog.myselfRannkingObj->score->text(), "0");
    EXPECT_FALSE(dialog.errorObject->activeSelf());
}

TEST_F(RankingServerTest, ANameAndIconChangedInTheDialogShowInTheNextRankingAfterARecord) {
    PostAs("player0001", "こけし", 0, 800, 1);
    PostAs("bob000001", "Bob", 2, 500, 1);
    // The second PostAs left Bob in the store, so the first player is put back before the dialog
    // opens.
    store->setString(SystemConst::UserId, "player0001");
    store->setString(SystemConst::USER_NAME, "こけし");
    store->setInt(SystemConst::ICON_ID_KEY, 0);

    DialogRanking& dialog = Open();
    Settle();
    ASSERT_EQ(ShownRows(dialog).at(0).name, "こけし");
    dialog.myselfRannkingObj->myName->setText("ねこ🐱");
    dialog.ShowIconList();
    dialog.iconListDialog->object().getInChildren<IconChangeButton>().at(9)->OnTapIcon();
    dialog.OnTapTodayBottun();
    Settle();
    EXPECT_EQ(ShownRows(dialog).at(0).name, "こけし") << "the dialog itself sends nothing";

    // PostRecord is called directly because PostAs would overwrite the changed name and icon with
    // its arguments. The new 300 joins the earlier 800, hence 1,100 below, still ahead of Bob's
    // 500.
    StorePerformance(*store, 300, 0, 2);
    PostRecord();
    dialog.OnTapTodayBottun();
    Settle();
    const auto rows = ShownRows(dialog);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "ねこ🐱");
    EXPECT_EQ(rows[0].score, "1,100");
    const auto* top = List(dialog).itemList.front()->object().get<RankingItem>();
    EXPECT_EQ(top->face->sprite, dialog.rankingIconList->iconList[9]);
    EXPECT_EQ(dialog.myselfRannkingObj->ranking->text(), "1");
    EXPECT_EQ(dialog.myselfRannkingObj->score->text(), "1,100");
}

}  // namespace
}  // namespace rankingtest

#endif
