// A store that cannot write: records get 503, and so does the health check until a write works again,
// however long no record comes.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <pqxx/pqxx>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

class WriteFailure : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, WriteFailure, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

// Makes every write of a record or a health row fail, as a full disk would, or lets them work again.
void refuseWrites(const std::string& database, bool refuse) {
    if (database.starts_with("sqlite:")) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.substr(7).c_str(), &db), SQLITE_OK);
        for (const std::string name : {"records", "server_settings"}) {
            for (const std::string event : {"INSERT", "UPDATE"}) {
                const std::string trigger = "refuse_" + event + "_" + name;
                const std::string statement = refuse
                                                  ? "CREATE TRIGGER " + trigger + " BEFORE " + event + " ON " + name +
                                                        " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"
                                                  : "DROP TRIGGER " + trigger;
                EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                    << sqlite3_errmsg(db);
            }
        }
        sqlite3_close(db);
    } else {
        pqxx::connection connection(database);
        pqxx::nontransaction work(connection);
        if (refuse) {
            work.exec(
                "CREATE OR REPLACE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN RAISE EXCEPTION 'could not extend file: No space left on device'; END $$");
        }
        for (const std::string name : {"records", "server_settings"}) {
            work.exec(refuse ? "CREATE TRIGGER refuse BEFORE INSERT OR UPDATE ON " + name +
                                   " FOR EACH ROW EXECUTE FUNCTION refuse()"
                             : "DROP TRIGGER refuse ON " + name);
        }
    }
}

TEST_P(WriteFailure, TheHealthCheckFailsWhileRecordsCannotBeStored) {
    TestServer::Config config;
    config.backend = GetParam();
    TestServer server(config);
    ASSERT_EQ(server.get("/healthz").status, 200);

    refuseWrites(server.database(), true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(server.postRecord(RecordForm::game()).status, 503) << i;
    const Reply failing = server.get("/healthz");
    EXPECT_EQ(failing.status, 503);
    EXPECT_TRUE(failing.json().contains("error")) << failing.body;
    // Rankings still answer from what is stored.
    EXPECT_EQ(server.ranking("all"), nlohmann::json::array());

    refuseWrites(server.database(), false);
    EXPECT_EQ(server.get("/healthz").status, 503) << "no write has worked yet";
    ASSERT_EQ(server.postRecord(RecordForm::game()).status, 200);
    EXPECT_EQ(server.get("/healthz").status, 200);
    EXPECT_EQ(server.ranking("all").size(), 1u);

    // With no records coming, the health check writes a row of its own every few seconds: writes that keep
    // failing keep it failing, for 30 s here, and the first that works makes it well again.
    refuseWrites(server.database(), true);
    for (int seconds = 3; seconds <= 30; seconds += 3) {
        server.clock().advanceSeconds(3);
        EXPECT_EQ(server.get("/healthz").status, 503) << seconds << " s after the last record";
    }
    refuseWrites(server.database(), false);
    EXPECT_EQ(server.get("/healthz").status, 503) << "no health row written since";
    server.clock().advanceSeconds(3);
    EXPECT_EQ(server.get("/healthz").status, 200);
    EXPECT_EQ(server.ranking("all").size(), 1u);
}

}  // namespace
}  // namespace bptest
