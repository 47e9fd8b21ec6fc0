// The game resends a record until it is answered: one play is stored once, however often it arrives.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <thread>

#include <pqxx/pqxx>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

class ResentRecord : public ::testing::TestWithParam<Backend> {
protected:
    TestServer::Config config() const {
        TestServer::Config config;
        config.backend = GetParam();
        return config;
    }
};
INSTANTIATE_TEST_SUITE_P(Backends, ResentRecord, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

// Expects one row for the user in both periods with the same figures, which holds only while all
// of a test's records fall on one day of the server's clock. The figures are compared as text
// because the reply carries them as strings.
void expectTotals(TestServer& server, const std::string& user, const std::string& total, const std::string& plays) {
    for (const std::string date : {"today", "all"}) {
        const auto rows = server.ranking(date, user);
        ASSERT_EQ(rows.size(), 1u) << user << " " << date;
        EXPECT_EQ(rows[0]["total_score"], total) << user << " " << date;
        EXPECT_EQ(rows[0]["play_count"], plays) << user << " " << date;
    }
}

TEST_P(ResentRecord, ACopyIsAnsweredAsStoredAndCountsOnce) {
    TestServer server(config());
    // Kept in a variable because each call of RecordForm::game makes another play; only posting
    // this same form again is a resend.
    const RecordForm play = RecordForm::game("resend0001");
    for (int i = 0; i < 3; ++i) {
        const Reply reply = server.postRecord(play);
        EXPECT_EQ(reply.status, 200) << i;
        EXPECT_EQ(reply.body, R"({"status":"stored"})") << i;
        // The copies arrive at different times, so they must be recognised by what they say and
        // not by when they came.
        server.clock().advanceSeconds(1);
    }
    expectTotals(server, "resend0001", "2550", "1");

    // The next play of the same player, and another player's play with the same play count, both count.
    ASSERT_EQ(server.postRecord(RecordForm::game("resend0001")).status, 200);
    // Only the user id differs from the stored form, so the player has to be part of what makes
    // two records the same play.
    ASSERT_EQ(server.postRecord(RecordForm(play).set("userid", "resend0002")).status, 200);
    expectTotals(server, "resend0001", "5100", "2");
    expectTotals(server, "resend0002", "2550", "1");
}

// The clock stands still throughout, so the player is paced from the first record on. A copy still
// gets 200 where a new play gets 429, so a copy has to be recognised before pacing can refuse it.
// The single play in the totals shows that the refused one left no trace.
TEST_P(ResentRecord, ACopyOfAStoredRecordIsAnsweredWhileThePlayerIsPaced) {
    TestServer::Config settings = config();
    settings.paceRecords = true;
    TestServer server(settings);
    const RecordForm first = RecordForm::game("limited001");
    ASSERT_EQ(server.postRecord(first).status, 200);
    EXPECT_EQ(server.postRecord(RecordForm::game("limited001")).status, 429);  // another play at once
    EXPECT_EQ(server.postRecord(first).status, 200);
    expectTotals(server, "limited001", "2550", "1");
}

// In each of three rounds 32 clients post one body together. All must be told 200, yet a round
// adds one play, so the end is 3 times 2550, or 7650.
TEST_P(ResentRecord, ThirtyTwoCopiesAtOnceStoreOneRecord) {
    TestServer::Config settings = config();
    settings.rankingsPerMinute = 0;
    TestServer server(settings);
    for (int round = 0; round < 3; ++round) {
        // Built once per round and outside the threads, so all copies are identical, while the
        // next round's form is a new play.
        const std::string body = RecordForm::game("racing0001").encoded();
        // Sized before the threads start, so each writes its own element without a lock and
        // nothing is reallocated under them.
        std::vector<int> statuses(32);
        std::vector<std::thread> clients;
        for (std::size_t c = 0; c < statuses.size(); ++c) {
            clients.emplace_back([&, c] {
                httplib::Client client = loopbackClient(server.port());
                const auto result = client.Post("/rhythm/rhythmRecord.php", body, "application/x-www-form-urlencoded");
                // A request without an answer leaves -1, which can never equal the expected 200.
                statuses[c] = result ? result->status : -1;
            });
        }
        for (auto& client : clients) client.join();
        EXPECT_EQ(statuses, std::vector<int>(32, 200)) << round;
    }
    expectTotals(server, "racing0001", "7650", "3");
}

// Records of many players arriving at once share the store's batches: each is told apart by its own
// player, whatever the others in its batch are.
TEST_P(ResentRecord, CopiesPacedPlaysAndNewPlayersAtOnceEachGetTheirOwnAnswer) {
    TestServer::Config settings = config();
    settings.paceRecords = true;
    // The final check asks for two rankings for each of 32 players from one address; with the
    // limit off, those 64 requests cannot be refused.
    settings.rankingsPerMinute = 0;
    TestServer server(settings);
    constexpr int kPlayers = 16;
    auto user = [](int i) { return "mixed" + std::to_string(1000 + i); };
    std::vector<RecordForm> stored;
    for (int i = 0; i < kPlayers; ++i) {
        stored.push_back(RecordForm::game(user(i)));
        // These plays are stored one by one before the rush, so each has a record to be a copy of
        // and each player is already paced. The clock is not moved afterwards, so the pacing still
        // holds.
        ASSERT_EQ(server.postRecord(stored.back()).status, 200) << i;
    }
    // A copy of each stored play, another play of each of those players (paced), and a new player each.
    std::vector<std::string> bodies;
    // Runs parallel to the bodies, three slots per player: for i = 2, slot 6 is the copy (200),
    // slot 7 the paced play (429) and slot 8 the new player (200).
    std::vector<int> expected;
    for (int i = 0; i < kPlayers; ++i) {
        bodies.push_back(stored[i].encoded());
        expected.push_back(200);
        bodies.push_back(RecordForm::game(user(i)).encoded());
        expected.push_back(429);
        bodies.push_back(RecordForm::game(user(kPlayers + i)).encoded());
        expected.push_back(200);
    }
    std::vector<int> statuses(bodies.size());
    std::vector<std::thread> clients;
    for (std::size_t c = 0; c < bodies.size(); ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client = loopbackClient(server.port());
            const auto result = client.Post("/rhythm/rhythmRecord.php", bodies[c], "application/x-www-form-urlencoded");
            statuses[c] = result ? result->status : -1;
        });
    }
    for (auto& client : clients) client.join();
    EXPECT_EQ(statuses, expected);
    // Players 0 to 15 keep their first play and 16 to 31 have their only one, so each ends with
    // one play; a counted copy or refused play would show here.
    for (int i = 0; i < 2 * kPlayers; ++i) expectTotals(server, user(i), "2550", "1");
}

// Runs statements on the database behind a server, outside of it.
void execute(const std::string& database, const std::vector<std::string>& statements) {
    if (database.starts_with("sqlite:")) {
        sqlite3* db = nullptr;
        // The seven characters of "sqlite:" are cut off to leave the file path. A failed ASSERT
        // returns from this helper only, and the test goes on.
        ASSERT_EQ(sqlite3_open(database.substr(7).c_str(), &db), SQLITE_OK);
        for (const auto& statement : statements) {
            // EXPECT rather than ASSERT, so that a failing statement does not skip the close
            // below.
            EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                << statement << ": " << sqlite3_errmsg(db);
        }
        sqlite3_close(db);
    } else {
        pqxx::connection connection(database);
        // Without a surrounding transaction each statement takes effect by itself, as on the
        // SQLite side. A failing one throws.
        pqxx::nontransaction work(connection);
        for (const auto& statement : statements) work.exec(statement);
    }
}

TEST_P(ResentRecord, CopiesKeptByAnOlderServerAreDroppedOnceFromTheTotals) {
    const TempDir dir;
    TestServer::Config settings = config();
    settings.database = newDatabase(GetParam(), dir);
    {
        // The inner scope ends this server before the database is altered and before the next one
        // opens it.
        TestServer first(settings);
        ASSERT_EQ(first.postRecord(RecordForm::game("older00001", "early")).status, 200);
        // Sets the two plays apart in time, so that "later" is clearly the player's latest name.
        first.clock().advanceSeconds(5);
        ASSERT_EQ(first.postRecord(RecordForm::game("older00001", "later")).status, 200);
    }
    // What a server that stored every copy left behind: each record twice, the totals counting both.
    const std::string columns =
        "received_at, day, user_id, play_music, difficulty, score, successes, failures, avoidances, costume, bonus, "
        "first_login, total_play_stage, costume_information, background_information, money, language, background, "
        "last_login, total_play_time, terminal_model, terminal_os, user_name, icon, earnings";
    // The indexes go first, since the INSERT doubles every row. Removing the migration entries
    // from version 2 on makes the next server apply those steps again. The totals of 5100 and 2
    // plays become 10200 and 4.
    execute(settings.database,
            {"DROP INDEX records_once_per_play", "DROP INDEX daily_totals_by_total",
             "DROP INDEX alltime_totals_by_total", "DELETE FROM schema_migrations WHERE version >= 2",
             "INSERT INTO records (" + columns + ") SELECT " + columns + " FROM records",
             "UPDATE daily_totals SET total = 2 * total, play_count = 2 * play_count",
             "UPDATE alltime_totals SET total = 2 * total, play_count = 2 * play_count"});

    // Starting on this database must bring the totals back to 5100 and 2, with the name of the
    // later play kept.
    TestServer again(settings);
    expectTotals(again, "older00001", "5100", "2");
    EXPECT_EQ(again.ranking("all")[0]["user_name"], "later");
}

}  // namespace
}  // namespace bptest
