#pragma once
// Many stored records for the server's benchmarks: the same ones for both stores, loaded
// in bulk into a database whose tables the server made, with the totals counted from them.
//
// The records: kPlayers players over kDays days up to kToday, spread evenly.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "core/Calendar.h"

namespace bpbench {

inline constexpr int kPlayers = 50'000;
inline constexpr int kDays = 100;
inline const std::int64_t kToday = bpserver::daysFromCivil(2026, 3, 10);

void loadSqlite(const std::string& path, long count);
void loadPostgres(const std::string& uri, long count);

// Ends the program with SQLite's message unless `rc` is a success.
void checkSqlite(int rc, sqlite3* db);

}  // namespace bpbench
