// A store that cannot write: records get 503, and so does the health check until writes work again.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <pqxx/pqxx>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

class WriteFailure : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, WriteFailure, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

// Makes every insert into the records table fail, as a full disk would, or lets them work again.
void refuseWrites(const std::string& database, bool refuse) {
    if (database.starts_with("sqlite:")) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.substr(7).c_str(), &db), SQLITE_OK);
        const char* statement = refuse ? "CREATE TRIGGER refuse BEFORE INSERT ON records "
                                         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"
                                       : "DROP TRIGGER refuse";
        EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    } else {
        pqxx::connection connection(database);
        pqxx::nontransaction work(connection);
        if (refuse) {
            work.exec("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                      "$$ BEGIN RAISE EXCEPTION 'could not extend file: No space left on device'; END $$");
            work.exec("CREATE TRIGGER refuse BEFORE INSERT ON records FOR EACH ROW EXECUTE FUNCTION refuse()");
        } else {
            work.exec("DROP TRIGGER refuse ON records");
        }
    }
}

TEST_P(WriteFailure, TheHealthCheckFailsWhileRecordsCannotBeStored) {
    TestServer::Config config;
    config.backend = GetParam();
    TestServer server(config);
    ASSERT_EQ(server.get("/healthz").status, 200);

    refuseWrites(server.database(), true);
    EXPECT_EQ(server.get("/healthz").status, 200) << "nothing has failed yet";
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

    // With no records coming, a failure is forgotten after a while so that a load balancer tries again.
    refuseWrites(server.database(), true);
    EXPECT_EQ(server.postRecord(RecordForm::game()).status, 503);
    server.clock().advanceSeconds(5);
    EXPECT_EQ(server.get("/healthz").status, 503);
    server.clock().advanceSeconds(6);
    EXPECT_EQ(server.get("/healthz").status, 200);
}

}  // namespace
}  // namespace bptest
