/*
 * Joins the game data, the store, the service and the HTTP server into one process. A request goes
 * from HttpServer to WebFiles if its path belongs there, otherwise to Service, which works with
 * the store and the database threads. Shutdown runs the other way: HTTP ends first, then the
 * database threads, then the store.
 */
#include "app/RankingServer.h"

namespace bpserver {

namespace {

// The zone asked for, or the machine's; checked before any database stores it.
StoreOptions storeOptions(const ServerOptions& options, Log& log) {
    const std::string zone = options.timeZone.empty() ? LocalCalendar::machineZoneName() : options.timeZone;
    // Building a LocalCalendar throws for an unknown zone, so such a name never reaches openStore.
    // The flag beside it tells the store whether the operator named the zone or it is this
    // machine's.
    return {LocalCalendar(zone).zoneName(), !options.timeZone.empty(), options.databaseConnections,
            [&log](const std::string& message) { log.warning(message); },
            [&log](const std::string& message) { log.info(message); }};
}

}  // namespace

// Members are initialised in the order the class declares them, so store_ must stay ahead of
// calendar_, which asks it for the zone. That calendar also replaces the process zone set in
// storeOptions().
RankingServer::RankingServer(const ServerOptions& options, const Clock& clock, Log& log)
    : log_(log),
      gameData_(GameData::load(options.assets, options.iconCount)),
      store_(openStore(options.database, storeOptions(options, log))),
      calendar_(store_->timeZone()),
      database_(options.databaseConnections) {
    ServiceLimits limits;
    limits.paceRecords = options.paceRecords;
    limits.rankUnjudged = options.rankUnjudged;
    limits.recordsPerMinutePerAddress = options.recordsPerMinutePerAddress;
    limits.rankingsPerMinute = options.rankingsPerMinute;
    limits.trustedProxies = TrustedProxies(options.trustedProxies);
    service_ = std::make_unique<Service>(gameData_, *store_, database_, clock, calendar_, limits, log_);
    if (!options.web.empty()) web_ = std::make_unique<WebFiles>(options.web);

    HttpSettings settings;
    settings.host = options.host;
    settings.port = options.port;
    settings.threads = options.threads;
    settings.maxConnections = options.maxConnections;
    settings.connectionsPerAddress = options.connectionsPerAddress;
    settings.trustedProxies = limits.trustedProxies;
    settings.clientAddressHeader = options.clientAddressHeader;
    http_ = std::make_unique<HttpServer>(
        settings,
        [this](HttpRequest request, Respond respond) {
            // The request is moved into the service only after this branch has declined it.
            if (web_ && WebFiles::serves(request.path)) return respond(web_->reply(request));
            service_->handle(std::move(request), std::move(respond));
        },
        [this](const std::string& peer, std::string_view forwarded) {
            return service_->clientAddress(peer, forwarded);
        },
        log_);
    log_.info("beatpurse-server: " + std::to_string(gameData_.songCount()) + " songs, " +
              std::to_string(gameData_.chartCount()) + " charts from " + options.assets.string() + ", days of " +
              calendar_.zoneName() + (web_ ? ", the browser build from " + options.web.string() : std::string()));
}

RankingServer::~RankingServer() {
    // Needed when run() was never reached; after run() both calls happen a second time.
    database_.join();
    store_->close();
}

void RankingServer::run() {
    http_->run();
    // Replies still owed go nowhere now, but the records they carry are stored.
    database_.join();
    store_->close();
}

void RankingServer::stop() { http_->stop(); }

}  // namespace bpserver
