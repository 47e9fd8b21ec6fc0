#pragma once
// The schema and every statement, shared by SQLite and PostgreSQL. Statements
// number their parameters $1, $2, ...; SQLite reads them as ?1, ?2, ...
#include <optional>
#include <string>
#include <vector>

namespace bpserver {

enum class Dialect { Sqlite, Postgres };

// What the migration runner needs from a connection inside an open transaction.
class SchemaSession {
public:
    virtual ~SchemaSession() = default;
    virtual void execute(const std::string& sql, const std::vector<std::string>& params) = 0;
    // The first column of the first row, as text; nothing when there is no row.
    virtual std::optional<std::string> queryText(const std::string& sql, const std::vector<std::string>& params) = 0;
};

// Applies the migrations not applied yet and returns the database's time zone:
// the one it was made with, or `timeZone` for a new database. Throws StoreError
// when `timeZone` is required but the database was made for another zone.
std::string prepareSchema(SchemaSession& session, Dialect dialect, const std::string& timeZone, bool required);

namespace sql {

std::string forDialect(std::string statement, Dialect dialect);

// $1 received_at .. $25 earnings, in the order of the record's fields.
extern const std::string insertRecord;
// $1 day, $2 user_id, $3 earnings, $4 received_at, $5 user_name, $6 icon, $7 costume, $8 background
extern const std::string upsertDaily;
// $1 user_id, $2 earnings, $3 received_at, $4 user_name, $5 icon, $6 costume, $7 background
extern const std::string upsertAllTime;
// $1 user_id, $2 total_play_stage, $3 offset: whether that play is stored, and the time of the user's
// (offset+1)-th newest record (NULL when there is none)
extern const std::string checkRecord;
// checkRecord for a batch of records of distinct users (PostgreSQL): $1 user_id[], $2 total_play_stage[],
// $3 offset[], one row per record in the arrays' order
extern const std::string checkRecords;
// The record, both totals and their bands in one statement (PostgreSQL): $1 .. $25 as insertRecord,
// then $26 earnings, $27 received_at, $28 user_name, $29 icon, $30 costume, $31 background
extern const std::string writeRecordAtOnce;
// writeRecordAtOnce for records of distinct users (PostgreSQL): $1 .. $25 arrays of insertRecord's values,
// one element a record
extern const std::string writeRecordsAtOnce;
// The bands of the totals stored, into empty band tables (PostgreSQL).
extern const std::string countDailyBands;
extern const std::string countAllTimeBands;
// Sum at most $1 rows of changes into the folded row of their band (PostgreSQL). One row: the rows of
// changes taken, and the folded rows written.
extern const std::string foldDailyBands;
extern const std::string foldAllTimeBands;
// The rows of changes not folded yet (PostgreSQL).
extern const std::string unfoldedBands;
// $1 the time of the write: the row a health check writes to learn whether writes work
extern const std::string writeHealthRow;
// Rows: user_name, total, background, costume, play_count, icon [, rank]
extern const std::string topOfDay;      // $1 day, $2 limit
extern const std::string topOfAllTime;  // $1 limit
extern const std::string ownOfDay;      // $1 day, $2 user_id
extern const std::string ownOfAllTime;  // $1 user_id
// The same rank from the players of the bands above plus those above in the player's band (PostgreSQL).
extern const std::string ownOfDayByBands;
extern const std::string ownOfAllTimeByBands;

}  // namespace sql
}  // namespace bpserver
