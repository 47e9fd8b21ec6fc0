/*
 * Brings a database to the newest table layout and supplies the SQL that stores records and ranks
 * players on SQLite and PostgreSQL. A record is kept once in records and its earnings are added to
 * a per-day and an all-time total; on PostgreSQL, rows of band changes are added too, which the
 * folds later sum up and the ranking by bands reads. prepareSchema has to run before the other
 * statements, since it creates their tables. The statements are written with PostgreSQL's $n
 * parameters, and forDialect turns these into SQLite's form. Many strings are built from earlier
 * ones at start-up, so a constant must stay below those it is made of.
 */
#include "store/Schema.h"

#include "store/Store.h"

#include <utility>
#include <vector>

namespace bpserver {
namespace {

// One step of the schema. A database that has recorded a version skips it from then on, so a
// change to an old step reaches new databases only; existing ones need a further step with a
// higher number.
struct Migration {
    // Must rise along the list: prepareSchema compares it with the highest version recorded, and
    // schemaVersion takes that of the last entry.
    int version;
    const char* description;
    std::vector<std::string> statements;  // "{id}" is the dialect's auto-numbered key
    bool postgresOnly = false;            // the version is still recorded on SQLite
};

// Shared by both totals tables, so that one upsert text fits either of them once the key columns
// are put in front.
const std::string kTotalsColumns =
    "total BIGINT NOT NULL, play_count BIGINT NOT NULL, last_at BIGINT NOT NULL, "
    "user_name TEXT NOT NULL, icon INTEGER NOT NULL, costume INTEGER NOT NULL, background INTEGER NOT NULL";

// Names the target columns for the SELECT of totalsFromRecords, which gives its values in this
// same order after the key.
const std::string kTotalsInsertColumns = "total, play_count, last_at, user_name, icon, costume, background";

// The totals per key as the upserts below leave them: sums, and the latest record's name, icon, outfit and house.
std::string totalsFromRecords(const std::string& key) {
    // The window has no ORDER BY, so SUM and COUNT cover all records of the key and not a running
    // part, while ROW_NUMBER marks the latest with 1. Records earning 10 at time 5 and 20 at time
    // 9 give one row: total 30, plays 2, last_at 9, with the name of the second. At equal times
    // the higher id wins, so that exactly one row per key remains.
    return "SELECT " + key + ", total, plays, received_at, user_name, icon, costume, background FROM (SELECT " + key +
           ", received_at, user_name, icon, costume, background, SUM(earnings) OVER w AS total, COUNT(*) OVER w AS "
           "plays, ROW_NUMBER() OVER (PARTITION BY " +
           key +
           " ORDER BY received_at DESC, id DESC) AS n FROM records "
           "WINDOW w AS (PARTITION BY " +
           key + ")) latest WHERE n = 1";
}

// The order inside a step matters as well. Version 2 removes the later copies of a play, keeping
// the lowest id, before it counts the totals and before the unique index, which could not be
// created over duplicates. Version 4 empties the band tables before counting into them, or a
// second run would count each player twice.
const std::vector<Migration>& migrations() {
    // Built at the first call and not at start-up, because it copies sql::countDailyBands and
    // sql::countAllTimeBands, which are defined further down and would not be initialised yet.
    static const std::vector<Migration> list = {
        {1,
         "records, per-day and all-time totals",
         {
             "CREATE TABLE records ("
             "id {id}, received_at BIGINT NOT NULL, day INTEGER NOT NULL, user_id TEXT NOT NULL, "
             "play_music TEXT NOT NULL, difficulty TEXT NOT NULL, score BIGINT NOT NULL, "
             "successes BIGINT NOT NULL, failures BIGINT NOT NULL, avoidances BIGINT NOT NULL, "
             "costume INTEGER NOT NULL, bonus BIGINT NOT NULL, first_login TEXT NOT NULL, "
             "total_play_stage BIGINT NOT NULL, costume_information BIGINT NOT NULL, "
             "background_information BIGINT NOT NULL, money BIGINT NOT NULL, language INTEGER NOT NULL, "
             "background INTEGER NOT NULL, last_login TEXT NOT NULL, total_play_time TEXT NOT NULL, "
             "terminal_model TEXT NOT NULL, terminal_os TEXT NOT NULL, user_name TEXT NOT NULL, "
             "icon INTEGER NOT NULL, earnings BIGINT NOT NULL)",
             "CREATE INDEX records_by_user ON records (user_id, received_at)",
             "CREATE TABLE daily_totals (day INTEGER NOT NULL, user_id TEXT NOT NULL, " + kTotalsColumns +
                 ", PRIMARY KEY (day, user_id))",
             "CREATE INDEX daily_totals_by_rank ON daily_totals (day, total DESC, last_at, user_id)",
             "CREATE TABLE alltime_totals (user_id TEXT NOT NULL PRIMARY KEY, " + kTotalsColumns + ")",
             "CREATE INDEX alltime_totals_by_rank ON alltime_totals (total DESC, last_at, user_id)",
             "CREATE TABLE server_settings (name TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL)",
         }},
        {2,
         "one record per user and play",
         {
             // Resent copies stored before this version go, and the totals are counted again without them.
             "DELETE FROM records WHERE EXISTS (SELECT 1 FROM records o WHERE o.user_id = records.user_id AND "
             "o.total_play_stage = records.total_play_stage AND o.id < records.id)",
             "DELETE FROM daily_totals",
             "INSERT INTO daily_totals (day, user_id, " + kTotalsInsertColumns + ") " +
                 totalsFromRecords("day, user_id"),
             "DELETE FROM alltime_totals",
             "INSERT INTO alltime_totals (user_id, " + kTotalsInsertColumns + ") " + totalsFromRecords("user_id"),
             "CREATE UNIQUE INDEX records_once_per_play ON records (user_id, total_play_stage)",
         }},
        {3,
         "narrow indexes to count the players above one",
         {
             "CREATE INDEX daily_totals_by_total ON daily_totals (day, total)",
             "CREATE INDEX alltime_totals_by_total ON alltime_totals (total)",
         }},
        {4,
         "players per band of totals, to rank one without counting those above",
         {
             // Bands of 64 per doubling: a band holds totals that share their 7 leading bits.
             "CREATE OR REPLACE FUNCTION total_shift(total BIGINT) RETURNS INTEGER LANGUAGE SQL IMMUTABLE "
             "PARALLEL SAFE AS $$ SELECT GREATEST(0, length(ltrim(total::bit(64)::text, '0')) - 7) $$",
             "CREATE OR REPLACE FUNCTION total_band(total BIGINT) RETURNS BIGINT LANGUAGE SQL IMMUTABLE "
             "PARALLEL SAFE AS $$ SELECT 64 * total_shift(total) + (total >> total_shift(total)) $$",
             "CREATE OR REPLACE FUNCTION total_band_end(total BIGINT) RETURNS BIGINT LANGUAGE SQL IMMUTABLE "
             "PARALLEL SAFE AS $$ SELECT ((total >> total_shift(total)) + 1) << total_shift(total) $$",
             // Writers only add rows of changes, so that they never wait on each other; folds sum them up.
             "CREATE TABLE IF NOT EXISTS daily_total_bands (day INTEGER NOT NULL, band BIGINT NOT NULL, "
             "players BIGINT NOT NULL)",
             "CREATE INDEX IF NOT EXISTS daily_total_bands_by_band ON daily_total_bands (day, band)",
             "CREATE TABLE IF NOT EXISTS alltime_total_bands (band BIGINT NOT NULL, players BIGINT NOT NULL)",
             "CREATE INDEX IF NOT EXISTS alltime_total_bands_by_band ON alltime_total_bands (band)",
             // Counted afresh from the totals, whatever an earlier run of the migrations left.
             "DELETE FROM daily_total_bands",
             "DELETE FROM alltime_total_bands",
             sql::countDailyBands,
             sql::countAllTimeBands,
         },
         true},
        {5,
         "band rows marked once folded, so that folds take bounded batches of the others",
         {
             "ALTER TABLE daily_total_bands ADD COLUMN IF NOT EXISTS folded BOOLEAN NOT NULL DEFAULT FALSE",
             "ALTER TABLE alltime_total_bands ADD COLUMN IF NOT EXISTS folded BOOLEAN NOT NULL DEFAULT FALSE",
             "CREATE INDEX IF NOT EXISTS daily_total_bands_unfolded ON daily_total_bands (day) WHERE NOT folded",
             "CREATE INDEX IF NOT EXISTS alltime_total_bands_unfolded ON alltime_total_bands (band) WHERE NOT folded",
         },
         true},
    };
    return list;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as it would be found at every position.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The latest record's name, icon, outfit and house replace the stored ones. `rows` gives the key columns,
// then total, play_count, last_at, user_name, icon, costume and background.
std::string upsertTotalsFrom(const std::string& table, const std::string& keyColumns, const std::string& rows) {
    // Chooses between the incoming row (excluded) and the stored one (t) by time, a tie going to
    // the incoming one. With 100 stored and a record of time 90 arriving late, the name and
    // last_at stay as they are, though its earnings still count. The assignments of an UPDATE all
    // read the old row, so setting last_at in the same statement does not disturb the other
    // comparisons.
    auto latest = [](const std::string& column) {
        return column + " = CASE WHEN excluded.last_at >= t.last_at THEN excluded." + column + " ELSE t." + column +
               " END";
    };
    // The count rises by 1 and not by the incoming play_count, so each row given must stand for a
    // single play.
    return "INSERT INTO " + table + " AS t (" + keyColumns +
           ", total, play_count, last_at, user_name, icon, costume, background) " + rows + " ON CONFLICT (" +
           keyColumns + ") DO UPDATE SET total = t.total + excluded.total, play_count = t.play_count + 1, " +
           latest("user_name") + ", " + latest("icon") + ", " + latest("costume") + ", " + latest("background") + ", " +
           latest("last_at");
}

std::string upsertTotals(const std::string& table, const std::string& keyColumns, const std::string& keyParams,
                         int firstParam) {
    // Numbers six parameters in a row from firstParam: earnings, time, name, icon, costume,
    // background. The play count is the literal 1 and takes no number.
    auto p = [&](int offset) { return "$" + std::to_string(firstParam + offset); };
    return upsertTotalsFrom(table, keyColumns,
                            "VALUES (" + keyParams + ", " + p(0) + ", 1, " + p(1) + ", " + p(2) + ", " + p(3) + ", " +
                                p(4) + ", " + p(5) + ")");
}

// The statements for one player append the rank as a seventh column, so a column added here moves
// it.
const std::string kRowColumns = "user_name, total, background, costume, play_count, icon";

int schemaVersion() { return migrations().back().version; }

}  // namespace

// Returns the time zone the database keeps its days in, which may differ from the one asked for if
// `required` is false. It begins and commits no transaction itself, so whether the steps hold
// together is up to the caller and the session.
std::string prepareSchema(SchemaSession& session, Dialect dialect, const std::string& timeZone, bool required) {
    session.execute(
        "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER NOT NULL PRIMARY KEY, description TEXT NOT NULL)",
        {});
    // An aggregate gives a row even for an empty table, and COALESCE makes it 0 there, so a new
    // database runs every step from version 1.
    const int applied = std::stoi(
        session.queryText("SELECT CAST(COALESCE(MAX(version), 0) AS TEXT) FROM schema_migrations", {}).value());
    // Stops before anything but the version table is touched, since this server does not know what
    // the later steps changed.
    if (applied > schemaVersion()) {
        throw StoreError("the database has schema version " + std::to_string(applied) + ", newer than this server's " +
                         std::to_string(schemaVersion()));
    }
    // Both forms number the rows by themselves, so the inserts leave id out. PostgreSQL's
    // GENERATED ALWAYS also refuses an id given by a plain INSERT.
    const std::string idColumn =
        dialect == Dialect::Sqlite ? "INTEGER PRIMARY KEY" : "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY";
    for (const Migration& migration : migrations()) {
        // Compares with the highest version only: a step added later with a number below it would
        // not run on that database.
        if (migration.version <= applied) continue;
        // On SQLite a step for PostgreSQL alone runs no statement but is recorded below, so both
        // dialects arrive at the same version number.
        if (!migration.postgresOnly || dialect == Dialect::Postgres) {
            for (const std::string& statement : migration.statements) {
                session.execute(replaceAll(statement, "{id}", idColumn), {});
            }
        }
        // Recorded after the statements of the step, so that an exception from one of them leaves
        // the version unrecorded and the next start tries it again.
        session.execute(
            sql::forDialect("INSERT INTO schema_migrations (version, description) VALUES ($1, $2)", dialect),
            {std::to_string(migration.version), migration.description});
    }

    // The first server to start on a database fixes the zone; DO NOTHING keeps its value when
    // others come later or at the same moment.
    session.execute(sql::forDialect("INSERT INTO server_settings (name, value) VALUES ('time_zone', $1) "
                                    "ON CONFLICT (name) DO NOTHING",
                                    dialect),
                    {timeZone});
    // Read back and not assumed, because the insert above may have lost to a zone that was there
    // before.
    const std::string stored =
        session.queryText("SELECT value FROM server_settings WHERE name = 'time_zone'", {}).value_or(timeZone);
    // Stored day numbers were worked out in the stored zone; going on in another one would mix two
    // meanings of a day in the same totals.
    if (required && stored != timeZone) {
        throw StoreError("the database keeps days of the time zone " + stored + "; start the server with --timezone " +
                         stored + " (or without --timezone), or give it a new database");
    }
    return stored;
}

namespace sql {

// Turns "$12" into "?12", SQLite's numbered form, so a parameter used twice in a statement is
// still bound once. Each dollar sign before a digit is changed, even inside a quoted literal, so
// literals must not contain one.
std::string forDialect(std::string statement, Dialect dialect) {
    if (dialect == Dialect::Sqlite) {
        // Written as i + 1 < size, since size() - 1 would wrap around for an empty statement.
        for (std::size_t i = 0; i + 1 < statement.size(); ++i) {
            if (statement[i] == '$' && statement[i + 1] >= '0' && statement[i + 1] <= '9') statement[i] = '?';
        }
    }
    return statement;
}

// Parameter n is the nth column named here, and kRecordColumns below repeats that order for the
// batch statement, so both must change together. There is no ON CONFLICT: a second record with the
// same user_id and total_play_stage breaks the unique index and fails the whole statement.
const std::string insertRecord =
    "INSERT INTO records (received_at, day, user_id, play_music, difficulty, score, successes, failures, avoidances, "
    "costume, bonus, first_login, total_play_stage, costume_information, background_information, money, language, "
    "background, last_login, total_play_time, terminal_model, terminal_os, user_name, icon, earnings) VALUES ("
    "$1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20, $21, $22, $23, $24, "
    "$25)";

// Takes day and user as $1 and $2, then earnings, time, name, icon, costume and background as $3
// to $8.
const std::string upsertDaily = upsertTotals("daily_totals", "day, user_id", "$1, $2", 3);
// Without a day the same values move down by one, to $2 up to $7.
const std::string upsertAllTime = upsertTotals("alltime_totals", "user_id", "$1", 2);

// Both columns together are the key of the index records_once_per_play, so this finds one row at
// most and need not read the table.
const std::string findRecord = "SELECT 1 FROM records WHERE user_id = $1 AND total_play_stage = $2";

// Answers two questions in one round trip: whether the play is stored, and when the user's record
// $3 places behind the latest came in. OFFSET counts from zero, so 9 gives the time of the tenth
// latest record, and NULL if there are fewer than ten.
const std::string checkRecord = "SELECT EXISTS (" + findRecord +
                                "), (SELECT received_at FROM records WHERE user_id = $1 "
                                "ORDER BY received_at DESC LIMIT 1 OFFSET $3)";

// Lateral subqueries, so that each record is looked up by the index (an EXISTS per row could be planned as
// one hash of the whole table).
const std::string checkRecords =
    "SELECT f.found IS NOT NULL, l.received_at "
    "FROM unnest($1::text[], $2::bigint[], $3::bigint[]) WITH ORDINALITY AS t(u, s, o, i) "
    "LEFT JOIN LATERAL (SELECT 1 AS found FROM records r WHERE r.user_id = t.u AND r.total_play_stage = t.s "
    "LIMIT 1) f ON TRUE LEFT JOIN LATERAL (SELECT received_at FROM records r WHERE r.user_id = t.u "
    "ORDER BY received_at DESC LIMIT 1 OFFSET t.o) l ON TRUE ORDER BY t.i";

namespace {

// A player enters the band of the new total, leaving that of the total before unless it is the same or none.
std::string moveBand(const std::string& table, const std::string& key, const std::string& totals,
                     const std::string& earnings) {
    // The total before is worked out as total minus earnings, as the upsert returns only the new
    // one. A play_count of 1 means a new player, who enters a band and leaves none. Going from 150
    // to 200 adds the rows (164, +1) and (139, -1): both totals have 8 bits, so the shift is 1 and
    // the bands are 64 + 100 and 64 + 75. Going from 130 to 131 stays in band 129 and adds
    // nothing. `key` is empty or ends in a comma and a space.
    return "INSERT INTO " + table + " (" + key + "band, players) SELECT " + key + "m.band, m.change FROM " + totals +
           ", LATERAL (VALUES (total_band(total), 1), (total_band(total - " + earnings +
           "), -1)) AS m(band, change) "
           "WHERE (play_count = 1 AND m.change = 1) OR (play_count > 1 AND total_band(total) <> total_band(total - " +
           earnings + "))";
}

}  // namespace

// One statement, so record, totals and bands are stored together or not at all. PostgreSQL runs
// each writing part to its end even if nothing reads it, as with `stored`. The parts share one
// snapshot and do not see each other's rows in the tables, so the bands are worked out from what
// the upserts return. Day and user are reused as $2 and $3; $26 to $31 repeat earnings,
// received_at, user_name, icon, costume and background for both upserts.
const std::string writeRecordAtOnce =
    "WITH stored AS (" + insertRecord + "), daily AS (" + upsertTotals("daily_totals", "day, user_id", "$2, $3", 26) +
    " RETURNING day, total, play_count), alltime AS (" + upsertTotals("alltime_totals", "user_id", "$3", 26) +
    " RETURNING total, play_count), daily_band AS (" + moveBand("daily_total_bands", "day, ", "daily", "$26") + ") " +
    moveBand("alltime_total_bands", "", "alltime", "$26");

namespace {

// The columns of insertRecord, in its order, and whether each is text.
const std::vector<std::pair<std::string, bool>> kRecordColumns = {{"received_at", false},
                                                                  {"day", false},
                                                                  {"user_id", true},
                                                                  {"play_music", true},
                                                                  {"difficulty", true},
                                                                  {"score", false},
                                                                  {"successes", false},
                                                                  {"failures", false},
                                                                  {"avoidances", false},
                                                                  {"costume", false},
                                                                  {"bonus", false},
                                                                  {"first_login", true},
                                                                  {"total_play_stage", false},
                                                                  {"costume_information", false},
                                                                  {"background_information", false},
                                                                  {"money", false},
                                                                  {"language", false},
                                                                  {"background", false},
                                                                  {"last_login", true},
                                                                  {"total_play_time", true},
                                                                  {"terminal_model", true},
                                                                  {"terminal_os", true},
                                                                  {"user_name", true},
                                                                  {"icon", false},
                                                                  {"earnings", false}};

// The records given as one array a column: a row each.
std::string recordsOfArrays() {
    // Gives "unnest($1::bigint[], $2::bigint[], $3::text[], ...) AS r(received_at, day, user_id,
    // ...)". The arrays must be equally long, because unnest fills up shorter ones with NULL,
    // which the NOT NULL columns of records refuse.
    std::string arrays, names;
    for (std::size_t i = 0; i < kRecordColumns.size(); ++i) {
        const auto& [name, text] = kRecordColumns[i];
        // Whole numbers travel as bigint even where the column is INTEGER; PostgreSQL narrows them
        // on insert and fails if one does not fit.
        arrays += (i ? ", $" : "$") + std::to_string(i + 1) + (text ? "::text[]" : "::bigint[]");
        names += (i ? ", " : "") + name;
    }
    return "SELECT * FROM unnest(" + arrays + ") AS r(" + names + ")";
}

// Used for both the column list and the SELECT of the batch insert, so the two cannot get out of
// step.
std::string recordColumnNames() {
    std::string names;
    for (const auto& [name, text] : kRecordColumns) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// Each record's earnings added to its player's totals.
std::string upsertTotalsOf(const std::string& table, const std::string& keyColumns, const std::string& records) {
    // A user may appear only once in `records`: PostgreSQL refuses an ON CONFLICT DO UPDATE that
    // would change the same row twice in one statement. Two records of one player therefore have
    // to go into separate statements.
    return upsertTotalsFrom(
        table, keyColumns,
        "SELECT " + keyColumns + ", earnings, 1, received_at, user_name, icon, costume, background FROM " + records);
}

}  // namespace

// The batch form of writeRecordAtOnce, with 25 parameters however many records there are. The
// upserts return new totals without the earnings that led to them, so they are joined to the input
// again for moveBand to find the totals before. Joining by user_id alone is enough, even for the
// daily totals, because a batch holds each user once.
const std::string writeRecordsAtOnce =
    "WITH input AS (" + recordsOfArrays() + "), stored AS (INSERT INTO records (" + recordColumnNames() + ") SELECT " +
    recordColumnNames() + " FROM input), daily AS (" + upsertTotalsOf("daily_totals", "day, user_id", "input") +
    " RETURNING day, user_id, total, play_count), alltime AS (" + upsertTotalsOf("alltime_totals", "user_id", "input") +
    " RETURNING user_id, total, play_count), daily_moved AS (SELECT d.day, d.total, d.play_count, i.earnings FROM "
    "daily d JOIN input i ON i.user_id = d.user_id), alltime_moved AS (SELECT a.total, a.play_count, i.earnings "
    "FROM alltime a JOIN input i ON i.user_id = a.user_id), daily_band AS (" +
    moveBand("daily_total_bands", "day, ", "daily_moved", "earnings") + ") " +
    moveBand("alltime_total_bands", "", "alltime_moved", "earnings");

// Adds to what the table holds, so it must be empty before, or the players would be counted
// double. It also needs the function total_band, which version 4 creates first.
const std::string countDailyBands =
    "INSERT INTO daily_total_bands (day, band, players) SELECT day, total_band(total), COUNT(*) FROM daily_totals "
    "GROUP BY 1, 2";
const std::string countAllTimeBands =
    "INSERT INTO alltime_total_bands (band, players) SELECT total_band(total), COUNT(*) FROM alltime_totals GROUP BY 1";

namespace {

// Takes at most $1 rows of changes nobody else is folding, with the folded rows of their bands that nobody
// else holds, and puts back one folded row per band: no fold waits for another or takes its rows, and
// the sums stay what they were in every snapshot. Rows: the changes taken, the folded rows written.
std::string foldBands(const std::string& table, const std::string& key) {
    // A row is named by its ctid, since the band tables have no key; the locks keep the rows in
    // place until the DELETE. A folded 5 with changes +1, +1 and -1 becomes one folded 6. A band
    // whose sum is 0 loses its rows, but a negative sum is kept: the matching +1 may be in a later
    // batch. If another fold holds a band's folded row, this one writes a second beside it, so
    // readers must sum the rows of a band and not expect a single one.
    return "WITH taken AS (SELECT ctid AS row, " + key + " FROM " + table +
           " WHERE NOT folded LIMIT $1 FOR UPDATE SKIP LOCKED), sums AS (SELECT ctid AS row FROM " + table +
           " WHERE folded AND (" + key + ") IN (SELECT DISTINCT " + key +
           " FROM taken) FOR UPDATE SKIP LOCKED), gone AS (DELETE FROM " + table +
           " WHERE ctid = ANY (ARRAY(SELECT row FROM taken UNION ALL SELECT row FROM sums)) RETURNING " + key +
           ", players), kept AS (INSERT INTO " + table + " (" + key + ", players, folded) SELECT " + key +
           ", SUM(players), TRUE FROM gone GROUP BY " + key +
           " HAVING SUM(players) <> 0 RETURNING 1) SELECT (SELECT COUNT(*) FROM taken), (SELECT COUNT(*) FROM kept)";
}

}  // namespace

// The key names the grouping as well as the columns written back, so changes of the same band on
// different days stay apart.
const std::string foldDailyBands = foldBands("daily_total_bands", "day, band");
const std::string foldAllTimeBands = foldBands("alltime_total_bands", "band");
// The conditions match the partial indexes of version 5, which hold only the rows still waiting,
// so folded rows need not be read.
const std::string unfoldedBands =
    "SELECT (SELECT COUNT(*) FROM daily_total_bands WHERE NOT folded) + "
    "(SELECT COUNT(*) FROM alltime_total_bands WHERE NOT folded)";

// Overwrites the same row each time, so repeated probes do not make the table grow, and its name
// keeps it apart from the time_zone row. The CAST lets the parameter be a number while the column
// holds text.
const std::string writeHealthRow =
    "INSERT INTO server_settings (name, value) VALUES ('health_probe', CAST($1 AS TEXT)) "
    "ON CONFLICT (name) DO UPDATE SET value = excluded.value";

// The order is that of the index daily_totals_by_rank, so the rows can be read from its front and
// reading stops at the limit. Of equal totals, the one reached earlier comes first, and user_id
// settles the rest, so the list does not change between calls on the same data.
const std::string topOfDay =
    "SELECT " + kRowColumns + " FROM daily_totals WHERE day = $1 ORDER BY total DESC, last_at, user_id LIMIT $2";
const std::string topOfAllTime =
    "SELECT " + kRowColumns + " FROM alltime_totals ORDER BY total DESC, last_at, user_id LIMIT $1";
// Counts strictly greater totals, so equal ones share a rank: with 300, 200 and 200, both players
// of 200 get rank 2, although topOfDay lists them one after the other. A user without a total that
// day gives no row. The time taken grows with the number of players above.
const std::string ownOfDay = "SELECT " + kRowColumns +
                             ", (SELECT COUNT(*) FROM daily_totals o WHERE o.day = t.day AND o.total > t.total) + 1 "
                             "FROM daily_totals t WHERE t.day = $1 AND t.user_id = $2";
// Works as ownOfDay does, with the index alltime_totals_by_total serving the count.
const std::string ownOfAllTime =
    "SELECT " + kRowColumns +
    ", (SELECT COUNT(*) FROM alltime_totals o WHERE o.total > t.total) + 1 FROM alltime_totals t WHERE t.user_id = $1";

// Bands rise with the totals, so everyone in a higher band is above, and only the player's own
// band has to be counted one by one. A total of 1003 is in band 317, which ends before 1008: the
// players of bands from 318 up are summed, and those with 1004 to 1007 counted. SUM gives NULL
// when no band is higher, hence the COALESCE, and a numeric for BIGINT input, hence the cast.
// Changes not yet folded are summed too, so the rank does not wait for a fold.
const std::string ownOfDayByBands =
    "SELECT " + kRowColumns +
    ", 1 + COALESCE((SELECT SUM(players) FROM daily_total_bands b WHERE b.day = t.day AND "
    "b.band > total_band(t.total)), 0)::BIGINT + (SELECT COUNT(*) FROM daily_totals o WHERE o.day = t.day AND "
    "o.total > t.total AND o.total < total_band_end(t.total)) FROM daily_totals t WHERE t.day = $1 AND t.user_id = $2";
// Gives the same rank as ownOfAllTime as long as the band rows add up to the totals, which is why
// each write of totals must also write its band changes in the same transaction.
const std::string ownOfAllTimeByBands =
    "SELECT " + kRowColumns +
    ", 1 + COALESCE((SELECT SUM(players) FROM alltime_total_bands b WHERE b.band > total_band(t.total)), 0)::BIGINT + "
    "(SELECT COUNT(*) FROM alltime_totals o WHERE o.total > t.total AND o.total < total_band_end(t.total)) "
    "FROM alltime_totals t WHERE t.user_id = $1";

}  // namespace sql
}  // namespace bpserver
