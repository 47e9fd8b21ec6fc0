/*
 * Runs a RankingServer on a thread of the test process and talks to it over real HTTP on the
 * loopback port. The constructor prepares the fixture assets, the database and the clock before it
 * builds the server and starts the thread. The destructor stops the server and joins the thread
 * while both still exist. The request methods build on post() and get(), which turn a missing
 * reply into an exception and hand back every HTTP status, errors included, for the test to check.
 */
#include "server/support/TestServer.h"

#include <stdexcept>

#include "core/Calendar.h"
#include "server/support/Assets.h"
#include "server/support/PostgresCluster.h"

namespace bptest {

std::string backendName(Backend backend) { return backend == Backend::Sqlite ? "SQLite" : "PostgreSQL"; }

httplib::Client loopbackClient(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_tcp_nodelay(true);
    client.set_keep_alive(true);
    client.set_read_timeout(60);
    return client;
}

std::string newDatabase(Backend backend, const TempDir& dir) {
    // The file name is fixed, so two SQLite calls with the same folder name the same database.
    return backend == Backend::Sqlite ? "sqlite:" + (dir.path() / "ranking.db").string()
                                      : PostgresCluster::shared().createDatabase();
}

bpserver::Micros utc(int year, int month, int day, int hour, int minute, int second) {
    const auto days = bpserver::daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // With days = 1 and a time of 03:00:00 this is ((24 + 3) x 60 + 0) x 60 = 97200 seconds, in
    // microseconds.
    return ((days * 24 + hour) * 60 + minute) * 60 * bpserver::kMicrosPerSecond + second * bpserver::kMicrosPerSecond;
}

TestServer::TestServer(const Config& config) {
    writeFixtureAssets(dir_.path() / "assets");
    database_ = config.database.empty() ? newDatabase(config.backend, dir_) : config.database;
    bpserver::ServerOptions options;
    // Port 0 lets the system pick a free port; port() tells which.
    options.port = 0;
    options.database = database_;
    options.assets = dir_.path() / "assets";
    options.timeZone = config.timeZone;
    options.web = config.web;
    options.paceRecords = config.paceRecords;
    options.rankUnjudged = config.rankUnjudged;
    options.recordsPerMinutePerAddress = config.recordsPerMinutePerAddress;
    options.rankingsPerMinute = config.rankingsPerMinute;
    for (const auto& proxy : config.trustedProxies) {
        const auto range = bpserver::AddressRange::parse(proxy);
        // Thrown before the thread starts, so there is nothing to join.
        if (!range) throw std::invalid_argument("not an address range: " + proxy);
        options.trustedProxies.push_back(*range);
    }
    // 03:00 UTC is noon on 10 March in the default zone, Asia/Tokyo, well away from a change of
    // date.
    clock_.set(utc(2026, 3, 10, 3, 0, 0));
    server_ = std::make_unique<bpserver::RankingServer>(options, clock_, log_);
    thread_ = std::thread([this] { server_->run(); });
}

TestServer::~TestServer() {
    server_->stop();
    // A std::thread destroyed while still joinable ends the whole process, so the join may not be
    // left out.
    thread_.join();
}

Reply TestServer::post(const std::string& path, const std::string& body, const std::string& contentType,
                       const httplib::Headers& headers) {
    // Each request has a client of its own, so no connection is carried over from one call to the
    // next.
    httplib::Client client = loopbackClient(port());
    const auto result = client.Post(path.c_str(), headers, body, contentType.c_str());
    if (!result) throw std::runtime_error("no reply to POST " + path + ": " + httplib::to_string(result.error()));
    return {result->status, result->body, result->headers};
}

Reply TestServer::get(const std::string& path) {
    httplib::Client client = loopbackClient(port());
    const auto result = client.Get(path.c_str());
    if (!result) throw std::runtime_error("no reply to GET " + path);
    return {result->status, result->body, result->headers};
}

Reply TestServer::rankingReply(const std::string& date, const std::optional<std::string>& userId) {
    std::string body = "date=" + formEncode(date);
    // Without a user the field is left out; an empty user id is still sent, as "userId=".
    if (userId) body += "&userId=" + formEncode(*userId);
    return post("/rhythm/GetRanking.php", body);
}

nlohmann::json TestServer::ranking(const std::string& date, const std::optional<std::string>& userId) {
    const Reply reply = rankingReply(date, userId);
    if (reply.status != 200) throw std::runtime_error("ranking " + date + ": status " + std::to_string(reply.status));
    return reply.json();
}

}  // namespace bptest
