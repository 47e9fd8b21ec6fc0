#pragma once
// The server in this process on a free loopback port, with a clock the test
// sets, on SQLite or on the shared PostgreSQL cluster.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/RankingServer.h"
#include "core/Clock.h"
#include "http/Log.h"
#include "server/support/RecordForm.h"
#include "server/support/TempDir.h"

namespace bptest {

enum class Backend { Sqlite, Postgres };
std::string backendName(Backend backend);
inline void PrintTo(Backend backend, std::ostream* out) { *out << backendName(backend); }

class ManualClock final : public bpserver::Clock {
public:
    bpserver::Micros now() const override { return now_.load(); }
    void set(bpserver::Micros instant) { now_ = instant; }
    void advanceSeconds(double seconds) { now_ += static_cast<bpserver::Micros>(seconds * 1e6); }

private:
    std::atomic<bpserver::Micros> now_{0};
};

// A client of a server on this machine: keep-alive, no Nagle delay, patient.
httplib::Client loopbackClient(int port);

// A database of its own for a test: a SQLite file in `dir`, or a new PostgreSQL database.
std::string newDatabase(Backend backend, const TempDir& dir);

// The instant of a UTC wall-clock time.
bpserver::Micros utc(int year, int month, int day, int hour, int minute, int second);

struct Reply {
    int status = 0;
    std::string body;
    httplib::Headers headers;
    nlohmann::json json() const { return nlohmann::json::parse(body); }
};

class TestServer {
public:
    struct Config {
        Backend backend = Backend::Sqlite;
        std::string timeZone = "Asia/Tokyo";
        bool paceRecords = false;                    // tests post several records of one user at once
        bool rankUnjudged = true;                    // most fixture records carry no performance to judge
        std::size_t recordsPerMinutePerAddress = 0;  // every test client posts from 127.0.0.1
        std::size_t rankingsPerMinute = 120;
        std::vector<std::string> trustedProxies;
        // A database from newDatabase() to share between servers; empty: a new one of this server.
        std::string database;
        // The folder served under /play/ (--web); empty: none.
        std::filesystem::path web;
    };

    explicit TestServer(const Config& config);
    ~TestServer();

    ManualClock& clock() { return clock_; }
    const std::string& database() const { return database_; }
    int port() const { return server_->port(); }

    Reply post(const std::string& path, const std::string& body,
               const std::string& contentType = "application/x-www-form-urlencoded",
               const httplib::Headers& headers = {});
    Reply postRecord(const RecordForm& form, const httplib::Headers& headers = {}) {
        return post("/rhythm/rhythmRecord.php", form.encoded(), "application/x-www-form-urlencoded", headers);
    }
    Reply rankingReply(const std::string& date, const std::optional<std::string>& userId = std::nullopt);
    // The reply of a ranking request that must succeed, as JSON.
    nlohmann::json ranking(const std::string& date, const std::optional<std::string>& userId = std::nullopt);
    Reply get(const std::string& path);

private:
    TempDir dir_;
    ManualClock clock_;
    std::string database_;
    bpserver::Log log_{nullptr, stderr};
    std::unique_ptr<bpserver::RankingServer> server_;
    std::thread thread_;
};

}  // namespace bptest
