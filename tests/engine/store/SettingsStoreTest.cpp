/*
 * Checks what the store promises for single values, listings, queued messages and the opening of
 * files. The tables hold each value as a variant; write() picks the setter from the type it holds,
 * and entryOf() finds the key again in the store's listing. Several tests close the store and open
 * the same file anew, so that they judge what was saved and not what the first store remembers.
 * The fixture gives each test a folder of its own.
 */
#include "platform/store/SettingsStore.h"

#include "platform/core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace {

using bp::SettingsStore;
using Type = SettingsStore::Type;
using Value = std::variant<std::int64_t, float, std::string>;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The held alternative alone decides the setter, and with it the type the store records.
void write(SettingsStore& store, const std::string& key, const Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        store.setInt(key, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        store.setFloat(key, *f);
    } else {
        store.setString(key, std::get<std::string>(value));
    }
}

// Compares bits because == calls 0.0f and -0.0f equal, which would hide a lost sign.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Searches the whole listing and returns a copy, so the result outlives the list it came from.
// Gives nullopt if the key is not listed.
std::optional<SettingsStore::Entry> entryOf(const SettingsStore& store, const std::string& key) {
    for (const auto& entry : store.entries()) {
        if (entry.key == key) return entry;
    }
    return std::nullopt;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Built from dir, so it has to stay declared after it.
    std::filesystem::path file = dir / "settings.db";
};

// One value to store, with the type name and the text under which the listing must show it.
struct RoundTrip {
    std::string key;
    Value value;
    const char* type;
    std::string text;
};

// Float texts are the shortest that read back as the same float: a third is 0.33333334, and the
// smallest subnormal just 1e-45. The text with an inner NUL needs its length of 3, or the
// constructor would stop after the "a". Keys must differ from each other, as the number of entries
// is compared with the number of rows.
const RoundTrip kRoundTrips[] = {
    {"zero", std::int64_t{0}, "int", "0"},
    {"negative", std::int64_t{-1}, "int", "-1"},
    {"int max", std::int64_t{INT_MAX}, "int", "2147483647"},
    {"int min", std::int64_t{INT_MIN}, "int", "-2147483648"},
    {"Money", std::int64_t{3'000'000'000}, "int", "3000000000"},
    {"max", INT64_MAX, "int", "9223372036854775807"},
    {"min", INT64_MIN, "int", "-9223372036854775808"},
    {"one", 1.0f, "float", "1"},
    {"half", 0.5f, "float", "0.5"},
    {"score", 1234.5f, "float", "1234.5"},
    {"tenth", 0.1f, "float", "0.1"},
    {"third", 1.0f / 3.0f, "float", "0.33333334"},
    {"negative zero", -0.0f, "float", "-0"},
    {"largest", std::numeric_limits<float>::max(), "float", "3.4028235e+38"},
    {"smallest subnormal", std::numeric_limits<float>::denorm_min(), "float", "1e-45"},
    {"infinity", kInf, "float", "inf"},
    {"minus infinity", -kInf, "float", "-inf"},
    {"empty", std::string(), "string", ""},
    {"plain", std::string("Title"), "string", "Title"},
    {"名前", std::string("こけし"), "string", "こけし"},
    {"quotes", std::string("it's \"x\"; DROP TABLE settings"), "string", "it's \"x\"; DROP TABLE settings"},
    {"inner nul", std::string("a\0b", 3), "string", std::string("a\0b", 3)},
    {"", std::string("empty key"), "string", "empty key"},
};

// The defaults 12345 and "default" occur nowhere in the table, so a value that was not found
// cannot pass as one that was.
void expectStored(const SettingsStore& store, const RoundTrip& c) {
    SCOPED_TRACE("key '" + c.key + "'");
    EXPECT_TRUE(store.hasKey(c.key));
    if (const auto* i = std::get_if<std::int64_t>(&c.value)) {
        EXPECT_EQ(store.getInt(c.key, 12345), *i);
    } else if (const float* f = std::get_if<float>(&c.value)) {
        const float read = store.getFloat(c.key, 12345.0f);
        EXPECT_TRUE(sameBits(read, *f)) << read << " != " << *f;
    } else {
        EXPECT_EQ(store.getString(c.key, "default"), std::get<std::string>(c.value));
    }
    const auto entry = entryOf(store, c.key);
    // Stops this helper before an empty optional is dereferenced; the caller goes on with its next
    // row.
    ASSERT_TRUE(entry.has_value());
    EXPECT_STREQ(SettingsStore::typeName(entry->type), c.type);
    EXPECT_EQ(entry->value, c.text);
}

TEST_F(SettingsStoreTest, EveryTypeRoundTripsExactlyAndSurvivesReopening) {
    {
        SettingsStore store(file);
        // All rows are written before the first is read, so a write that disturbed another key
        // would show.
        for (const auto& c : kRoundTrips) write(store, c.key, c.value);
        for (const auto& c : kRoundTrips) expectStored(store, c);
    }
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.entries().size(), std::size(kRoundTrips));
    for (const auto& c : kRoundTrips) expectStored(reopened, c);
}

TEST_F(SettingsStoreTest, NaNStaysAFloat) {
    {
        SettingsStore store(file);
        store.setFloat("volume", kNaN);
    }
    SettingsStore store(file);
    EXPECT_TRUE(store.hasKey("volume"));
    // NaN equals nothing, not even itself, so isnan has to ask. The default of 1 shows that the
    // stored value was read.
    EXPECT_TRUE(std::isnan(store.getFloat("volume", 1.0f)));
    const auto entry = entryOf(store, "volume");
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->type, Type::Float);
    EXPECT_EQ(entry->value, "nan");
}

TEST_F(SettingsStoreTest, AbsentKeysReadAsTheirDefaults) {
    SettingsStore store(file);
    store.setInt("other", 5);
    EXPECT_FALSE(store.hasKey("Init"));
    EXPECT_EQ(store.getInt("Init"), 0);
    EXPECT_EQ(store.getInt("Init", 7), 7);
    EXPECT_EQ(store.getFloat("BGM"), 0.0f);
    EXPECT_EQ(store.getFloat("BGM", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("totalplaytime"), "");
    EXPECT_EQ(store.getString("totalplaytime", "00:00:00"), "00:00:00");
    // Only "other" is listed: reading an absent key, with or without a default, must not create
    // it.
    EXPECT_EQ(store.entries().size(), 1u);
}

TEST_F(SettingsStoreTest, ZeroAndEmptyValuesArePresent) {
    SettingsStore store(file);
    store.setInt("int", 0);
    store.setFloat("float", 0.0f);
    store.setString("string", "");
    // A default string_view has a null data pointer, yet it must be stored as an empty text and
    // not as a missing value.
    store.setString("view", std::string_view());
    for (const char* key : {"int", "float", "string", "view"}) EXPECT_TRUE(store.hasKey(key)) << key;
    EXPECT_EQ(entryOf(store, "view")->type, Type::String);
    // Keys differ by case: "int" was written, "Int" was not.
    EXPECT_FALSE(store.hasKey("Int"));
}

// Two writes to one key, then the type and text that must remain.
struct Replacement {
    Value first;
    Value second;
    Type type;
    std::string text;
};

TEST_F(SettingsStoreTest, AWriteReplacesValueAndType) {
    // A bare 1234 becomes the int64 alternative, because int to float would narrow and is ruled
    // out. The row with "2.5" keeps its text and changes only its type.
    const Replacement cases[] = {
        {1234, 1234.5f, Type::Float, "1234.5"},
        {7, std::string("seven"), Type::String, "seven"},
        {std::string("2.5"), 2.5f, Type::Float, "2.5"},
        {0.75f, 3, Type::Int, "3"},
        {std::string("old"), std::string("new"), Type::String, "new"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "key" + std::to_string(i);
        // Opened anew for each row, so every pair of writes also meets a file that already holds
        // the earlier rows.
        SettingsStore store(file);
        write(store, key, cases[i].first);
        write(store, key, cases[i].second);
    }
    SettingsStore store(file);
    const auto entries = store.entries();
    ASSERT_EQ(entries.size(), std::size(cases));
    // Entries come sorted by key, and key0 to key4 sort in table order, so one index serves both.
    // From eleven rows on this breaks, as "key10" sorts before "key2".
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].type, cases[i].type);
        EXPECT_EQ(entries[i].value, cases[i].text);
    }
}

// One stored value and what each of the three getters must make of it.
struct CrossRead {
    Value stored;
    std::int64_t asInt;    // read with default 99
    float asFloat;         // read with default 9.5
    std::string asString;  // read with default "d"
};

TEST_F(SettingsStoreTest, ReadsOfAnotherTypeConvertOrFallBack) {
    // Floats read as integers are cut towards zero, so -2.9 gives -2, and infinities give the
    // int64 limits. An integer read as a float is rounded: -16777217 needs 25 bits, a float has
    // 24, so it becomes -16777216. Text is never parsed as a number: "12" still gives the defaults
    // 99 and 9.5. Reading as a string works for every type and gives the listed text.
    const CrossRead cases[] = {
        {2.9f, 2, 2.9f, "2.9"},
        {-2.9f, -2, -2.9f, "-2.9"},
        {0.99f, 0, 0.99f, "0.99"},
        {-0.99f, 0, -0.99f, "-0.99"},
        {1234.5f, 1234, 1234.5f, "1234.5"},
        {3e9f, 3'000'000'000, 3e9f, "3e+09"},
        {-3e9f, -3'000'000'000, -3e9f, "-3e+09"},
        {kInf, INT64_MAX, kInf, "inf"},
        {-kInf, INT64_MIN, -kInf, "-inf"},
        {-2147483648.0f, INT_MIN, -2147483648.0f, "-2147483648"},
        {7, 7, 7.0f, "7"},
        {-16777217, -16777217, -16777216.0f, "-16777217"},
        {std::string("12"), 99, 9.5f, "12"},
        {std::string(""), 99, 9.5f, ""},
    };
    SettingsStore store(file);
    for (const auto& c : cases) {
        // All rows reuse one key, so each also replaces the value and perhaps the type of the row
        // before.
        write(store, "score", c.stored);
        SCOPED_TRACE("stored " + store.getString("score") + " as " +
                     SettingsStore::typeName(entryOf(store, "score")->type));
        EXPECT_EQ(store.getInt("score", 99), c.asInt);
        EXPECT_EQ(store.getFloat("score", 9.5f), c.asFloat);
        EXPECT_EQ(store.getString("score", "d"), c.asString);
    }
    store.setFloat("score", kNaN);
    // NaN has no integer to be cut to, unlike the infinities, so the default is returned.
    EXPECT_EQ(store.getInt("score", 99), 99);
}

TEST_F(SettingsStoreTest, EntriesAreSortedByKeyBytesWithTypeNames) {
    SettingsStore store(file);
    store.setString("username", "こけし");
    store.setFloat("BGM", 0.5f);
    store.setInt("Money", 1000);
    store.setString("こけし", "doll");
    store.setInt("Init", 1);
    store.setFloat("SE", 1.0f);
    // The second write to "Init" must replace the first, leaving one entry with the value 2.
    store.setInt("Init", 2);

    struct Expected {
        const char* key;
        const char* type;
        const char* value;
    };
    // Byte order puts capitals before small letters, and こけし last, since its first UTF-8 byte,
    // 0xE3, is above all ASCII.
    const Expected expected[] = {
        {"BGM", "float", "0.5"},          {"Init", "int", "2"},         {"Money", "int", "1000"}, {"SE", "float", "1"},
        {"username", "string", "こけし"}, {"こけし", "string", "doll"},
    };
    const auto entries = store.entries();
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_STREQ(SettingsStore::typeName(entries[i].type), expected[i].type);
        EXPECT_EQ(entries[i].value, expected[i].value);
    }
}

TEST_F(SettingsStoreTest, ANumberReadOfAValueOfAnotherKindIsLoggedOnceWithTheKey) {
    SettingsStore store(file);
    store.setString("Money", "abc");
    store.setString("BGM", "loud");
    store.setFloat("score", kNaN);
    store.setString("username", "x");
    // Capturing starts after the writes, so the list below holds what the reads logged.
    bp::Log::startCapture();
    EXPECT_EQ(store.getInt("Money", 7), 7);
    // The same read again still returns the default but must add no second line.
    EXPECT_EQ(store.getInt("Money", 7), 7);
    EXPECT_EQ(store.getFloat("BGM", 1.0f), 1.0f);
    EXPECT_EQ(store.getInt("score", 3), 3);
    // Neither a string read of a string nor a read of an absent key is a mismatch, so these two
    // must log nothing.
    EXPECT_EQ(store.getString("username"), "x");
    EXPECT_EQ(store.getInt("absent", 5), 5);
    std::vector<std::string> lines;
    for (const auto& line : bp::Log::captured()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "settings store: \"Money\" holds the text \"abc\", not a number; read as 7",
                         "settings store: \"BGM\" holds the text \"loud\", not a number; read as 1",
                         "settings store: \"score\" holds the float nan, not a number; read as 3",
                     }));
}

TEST_F(SettingsStoreTest, OutgoingMessagesStayOldestFirstUntilRemovedAndAreNoKeys) {
    std::vector<std::int64_t> ids;
    {
        SettingsStore store(file);
        store.setInt("Init", 1);
        // The empty body counts as a message as well and gets its own id.
        for (const char* body : {"a=1", "b=2&c=%E3%81%93", ""}) ids.push_back(store.addOutgoing(body));
        store.removeOutgoing(ids[0]);
        store.removeOutgoing(ids[0] + 100);  // no such message
    }
    SettingsStore reopened(file);
    const auto waiting = reopened.outgoing();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].id, ids[1]);
    EXPECT_EQ(waiting[0].body, "b=2&c=%E3%81%93");
    EXPECT_EQ(waiting[1].body, "");
    // Only "Init" is listed; the two waiting messages must not appear among the keys.
    EXPECT_EQ(reopened.entries().size(), 1u);
    // An id is never given twice, so a later message never sorts before an earlier one.
    reopened.removeOutgoing(ids[2]);
    // ids[2] was the highest id and is now removed. Taking the highest id left plus one could give
    // it out again.
    EXPECT_GT(reopened.addOutgoing("d=4"), ids[2]);
}

TEST_F(SettingsStoreTest, OpeningCreatesFoldersAndKeepsAWriteAheadLog) {
    const auto nested = dir / "a" / "b" / "settings.db";
    SettingsStore store(nested);
    // Neither "a" nor "b" exists beforehand. The write gives the log something to hold, and the
    // log is looked for while the store is still open.
    store.setInt("Init", 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    EXPECT_TRUE(std::filesystem::exists(nested.string() + "-wal"));
}

TEST_F(SettingsStoreTest, OpeningFailsWithAnErrorWhenTheFileCannotBeUsed) {
    std::ofstream(dir / "plain") << "a file where a folder should be";
    std::ofstream(dir / "garbage.db") << std::string(4096, 'x');
    std::filesystem::create_directory(dir / "folder.db");
    // Three ways to fail: a parent that is a plain file, a file whose content is no database, and
    // a path that is itself a folder.
    for (const auto& path : {dir / "plain" / "settings.db", dir / "garbage.db", dir / "folder.db"}) {
        // The braces matter: with parentheses the statement would declare a new variable called
        // path instead of opening a store.
        EXPECT_THROW(SettingsStore{path}, std::runtime_error) << path;
    }
}

}  // namespace
