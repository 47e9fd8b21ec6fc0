// Every field of a record is checked; a bad record gets 400 and stores nothing.
#include <gtest/gtest.h>

#include <functional>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

// One variation of a valid form: a label for failure messages and the edit that makes it.
struct Case {
    std::string what;
    std::function<void(RecordForm&)> change;
};

// These are the names as sent in the form, odd spellings included, so they must match the server
// letter for letter. Each also stands in exactly one of the two lists below, and a new field needs
// an entry in both places to get all the checks.
const std::vector<std::string> kFields = {"userid",
                                          "playmusic",
                                          "difficulty",
                                          "score",
                                          "numberofsuccesses",
                                          "numberoffailures",
                                          "numberofavoidances",
                                          "costumesused",
                                          "bonusstageresult",
                                          "firstlogin",
                                          "totalplaystage",
                                          "costumeinformation",
                                          "backgroundinformation",
                                          "money",
                                          "langeuagesetting",
                                          "backgroundsetting",
                                          "lastlogin",
                                          "totalplaytime",
                                          "terminalmodel",
                                          "terminalOS",
                                          "userName",
                                          "icon"};
const std::vector<std::string> kIntegerFields = {"score",
                                                 "numberofsuccesses",
                                                 "numberoffailures",
                                                 "numberofavoidances",
                                                 "costumesused",
                                                 "bonusstageresult",
                                                 "totalplaystage",
                                                 "costumeinformation",
                                                 "backgroundinformation",
                                                 "money",
                                                 "langeuagesetting",
                                                 "backgroundsetting",
                                                 "icon"};
const std::vector<std::string> kTextFields = {"userid",        "playmusic",     "difficulty", "firstlogin", "lastlogin",
                                              "totalplaytime", "terminalmodel", "terminalOS", "userName"};

Case setting(const std::string& field, const std::string& value) {
    // The lambda copies the field and the value, because it runs long after the arguments are
    // gone.
    return {field + "=" + value, [=](RecordForm& form) { form.set(field, value); }};
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::vector<Case> badCases() {
    std::vector<Case> cases;
    for (const auto& field : kFields) {
        cases.push_back({"missing " + field, [=](RecordForm& form) { form.remove(field); }});
        // The form's own value stays in place, so the name is sent twice.
        cases.push_back({"repeated " + field, [=](RecordForm& form) { form.add(field, "1"); }});
    }
    for (const auto& field : kIntegerFields) {
        // Only plain digits count as a number: a fraction, a leading space, a plus sign, hex and
        // an exponent are all refused. The twenty nines exceed even an unsigned 64-bit integer, so
        // a parser that wraps or clamps would be caught. Leading zeros are fine, as the accepted
        // edges show.
        for (const char* value : {"abc", "1.5", "", " 1", "+1", "0x10", "1e3", "99999999999999999999", "-1"}) {
            cases.push_back(setting(field, value));
        }
    }
    for (const auto& field : kTextFields) {
        // In order: a byte that UTF-8 does not use, an overlong form, a surrogate, a sequence cut
        // short at the end of the text, and a code point above U+10FFFF.
        for (const char* bytes : {"\xFF", "ab\xC0\xAF", "\xED\xA0\x80", "abc\xE3\x81", "\xF4\x90\x80\x80"}) {
            cases.push_back(setting(field, bytes));
        }
        cases.push_back(setting(field, "a\nb"));
    }
    // Above each range; the score, counts and icon against the fixture's 20-note easy chart and 12 icons.
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"costumesused", "11"},
                                                          {"bonusstageresult", "5900001"},
                                                          {"costumeinformation", "2048"},
                                                          {"backgroundinformation", "1024"},
                                                          {"money", "2000000001"},
                                                          {"langeuagesetting", "4"},
                                                          {"backgroundsetting", "10"},
                                                          {"icon", "12"},
                                                          {"score", "30781"},
                                                          {"score", "2147483648"},
                                                          {"totalplaystage", "2147483648"},
                                                          {"numberofsuccesses", "21"},
                                                          {"numberoffailures", "41"},
                                                          {"numberofavoidances", "19"}}) {
        // Many of these values are one more than a value the edge test accepts, such as 30781
        // against 30780 or 11 against 10, so each pair fixes a limit from both sides.
        cases.push_back(setting(field, value));
    }
    // Too long, in characters.
    cases.push_back(setting("userid", repeat("a", 33)));
    cases.push_back(setting("playmusic", repeat("x", 65)));
    cases.push_back(setting("difficulty", repeat("e", 17)));
    cases.push_back(setting("terminalmodel", repeat("m", 129)));
    cases.push_back(setting("terminalOS", repeat("o", 129)));
    // Thirty-three characters make 99 bytes here. The accepted name of 32 has 96, so the limit has
    // to be counted in characters.
    cases.push_back(setting("userName", repeat("名", 33)));
    cases.push_back(setting("userName", repeat("n", 33)));
    cases.push_back(setting("totalplaytime", repeat("1", 11) + ":00:00"));
    // Control characters and formats.
    using namespace std::string_literals;
    // The s suffix keeps the length of each literal; without it the name with the NUL would end at
    // "nul" and be a valid one.
    for (const std::string& name : {"tab\there"s, "del\x7F"s, "nel\xC2\x85"s, "nul\0x"s, "cr\r"s}) {
        cases.push_back(setting("userName", name));
    }
    // An empty id is refused, unlike an empty user name, and so is any id with a space,
    // punctuation or letters outside ASCII.
    for (const char* id : {"", "has space", "ユーザー", "1' OR '1'='1", "semi;colon"})
        cases.push_back(setting("userid", id));
    for (const char* time :
         {"2026-13-01 00:00:00", "2026/03/01 10:00:00", "2026-03-01T10:00:00", "", "2026-03-01 24:00:00",
          "2026-03-01 10:00", "2026-02-30 10:00:00", "2026-02-29 10:00:00", "2100-02-29 10:00:00",
          "2026-04-31 10:00:00", "2026-00-10 10:00:00", "2026-03-00 10:00:00", "0000-01-01 00:00:00"}) {
        // Each text is tried in both launch fields, so the two have to follow the same rule. The
        // day must exist in its month and year: 2026 is no leap year, and neither is 2100, a
        // century not divisible by 400.
        cases.push_back(setting("firstlogin", time));
        cases.push_back(setting("lastlogin", time));
    }
    // Minutes and seconds take two digits up to 59, and the hours need at least a digit and no
    // sign. Hours may exceed 24, since this is a length of time and not a time of day.
    for (const char* time : {"1:2:3", "10:60:00", "10:00:60", "ab:00:00", ":00:00", "00:00", "-1:00:00", ""}) {
        cases.push_back(setting("totalplaytime", time));
    }
    // Launch times that make no sense: the last before the first, or either beyond tomorrow.
    cases.push_back(setting("firstlogin", "2026-03-10 20:00:01"));
    // One second past the limit: the server's clock stands at 2026-03-10 03:00:00, and exactly one
    // day later is still accepted.
    cases.push_back(setting("lastlogin", "2026-03-11 03:00:01"));
    // Both times are equal, so the rule on their order is met and only the limit on the future can
    // refuse the record.
    cases.push_back({"both launches beyond tomorrow", [](RecordForm& form) {
                         form.set("firstlogin", "9999-12-31 23:59:59").set("lastlogin", "9999-12-31 23:59:59");
                     }});
    // The song and difficulty must be a chart the game ships.
    cases.push_back(setting("playmusic", "Unknown Song"));
    cases.push_back(setting("playmusic", "shooting star"));
    cases.push_back(setting("difficulty", "expert"));
    cases.push_back(setting("difficulty", ""));
    // The difficulty is compared with its case: the accepted names are in lower case.
    cases.push_back(setting("difficulty", "Easy"));
    cases.push_back({"a song without charts", [](RecordForm& form) { form.set("playmusic", "Beside"); }});
    // The ceiling of this chart is 800 * 1.2 + 5 * 1000 + 10000 = 15960, and the score is one
    // above it. The counts are the ones the edge test accepts with 15960, so the score alone is at
    // fault.
    cases.push_back({"above a short chart's ceiling", [](RecordForm& form) {
                         form.set("playmusic", "マジカルラジカル")
                             .set("difficulty", "hard")
                             .set("score", "15961")
                             .set("numberofsuccesses", "5")
                             .set("numberoffailures", "0")
                             .set("numberofavoidances", "1");
                     }});
    cases.push_back({"a difficulty the song lacks",
                     [](RecordForm& form) { form.set("playmusic", "マジカルラジカル").set("difficulty", "normal"); }});
    return cases;
}

// Each test runs once per storage backend, so both have to give the same answers.
class BadInput : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, BadInput, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

TEST_P(BadInput, EachBadFieldIsRefusedWith400AndNothingIsStored) {
    TestServer::Config config;
    config.backend = GetParam();
    TestServer server(config);
    const auto cases = badCases();
    // Guards against a list that has shrunk by mistake, as an empty one would pass the loop. The
    // three loops over the field lists alone give 44 + 117 + 54 = 215 cases.
    ASSERT_GT(cases.size(), 200u);
    for (const Case& c : cases) {
        // Each case starts from a fresh valid form, so a refusal is due to that case's change and
        // not to an earlier one.
        RecordForm form = RecordForm::game();
        c.change(form);
        const Reply reply = server.postRecord(form);
        EXPECT_EQ(reply.status, 400) << c.what;
        // With exceptions turned off, a body that is not JSON gives a discarded value, which is no
        // object, so the next check fails with the case's label instead of the parser throwing.
        const auto error = nlohmann::json::parse(reply.body, nullptr, false);
        EXPECT_TRUE(error.is_object() && error.contains("error") && error["error"].is_string()) << c.what << reply.body;
    }
    // Checked once after all the cases: a single stored record would show up in the ranking.
    EXPECT_EQ(server.ranking("all"), nlohmann::json::array());
    EXPECT_EQ(server.ranking("today"), nlohmann::json::array());
    // Refused records do not count against the sender's limit.
    EXPECT_EQ(server.postRecord(RecordForm::game()).status, 200);
}

TEST_P(BadInput, BodiesThatAreNoFormAreRefused) {
    TestServer::Config config;
    config.backend = GetParam();
    TestServer server(config);
    const std::string good = RecordForm::game().encoded();
    // A percent sign needs two hex digits after it: zz are none, and in the next request the text
    // ends after one.
    EXPECT_EQ(server.post("/rhythm/rhythmRecord.php", good + "&broken=%zz").status, 400);
    EXPECT_EQ(server.post("/rhythm/rhythmRecord.php", good + "&broken=%4").status, 400);
    // The body is the valid form, so only its content type can be the reason for the refusal.
    EXPECT_EQ(server.post("/rhythm/rhythmRecord.php", good, "text/plain").status, 415);
    EXPECT_EQ(server.post("/rhythm/rhythmRecord.php", R"({"userid":"k3x9q0a7mz"})", "application/json").status, 415);
    // The body is 71680 bytes, and the answer must be about its size, not about the fields it
    // lacks.
    EXPECT_EQ(server.post("/rhythm/rhythmRecord.php", std::string(70 * 1024, 'a')).status, 413);
    EXPECT_EQ(server.get("/rhythm/rhythmRecord.php").status, 405);
    EXPECT_EQ(server.ranking("all"), nlohmann::json::array());
}

TEST_P(BadInput, EdgesOfEveryRangeAreAccepted) {
    TestServer::Config config;
    config.backend = GetParam();
    TestServer server(config);
    // Every case goes to one server and is stored, and accepted records count against the sender's
    // limit, so a longer list must still fit within it. The score cases for the three levels leave
    // the counts as the form has them, which shows that the ceiling comes from the chart's notes
    // and not from the successes reported.
    const std::vector<Case> cases = {
        setting("userName", repeat("名", 32)),
        setting("userName", repeat("n", 32)),
        setting("userName", ""),
        setting("userid", repeat("Z", 32)),
        setting("userid", "a"),
        setting("totalplaytime", "00:00:00"),
        setting("totalplaytime", "123456:59:59"),
        setting("score", "30780"),  // 20 x 39 + 20 x 1000 + 10000 on the 20-note easy chart
        setting("score", "0"),
        setting("bonusstageresult", "5900000"),
        setting("icon", "11"),
        setting("costumesused", "10"),
        setting("backgroundsetting", "9"),
        setting("money", "2000000000"),
        setting("langeuagesetting", "3"),
        {"every note a success",
         [](RecordForm& form) { form.set("numberofsuccesses", "20").set("numberoffailures", "0"); }},
        {"every note a failure",
         [](RecordForm& form) {
             // The avoidances go to zero with the successes, because an avoided obstacle is
             // counted as a success too.
             form.set("numberofsuccesses", "0").set("numberoffailures", "20").set("numberofavoidances", "0");
         }},
        setting("firstlogin", "2024-02-29 23:59:59"),
        setting("firstlogin", "0001-01-01 00:00:00"),
        setting("firstlogin", "2026-03-10 20:00:00"),  // the same as the last
        // The server's clock stands at 2026-03-10 03:00:00 UTC: a day ahead at most.
        setting("lastlogin", "2026-03-11 03:00:00"),
        {"normal: 30 x 39 x 1.1 + 30 x 1000 + 10000",
         [](RecordForm& form) { form.set("difficulty", "normal").set("score", "41287"); }},
        {"hard: 40 x 39 x 1.2 + 40 x 1000 + 10000",
         [](RecordForm& form) { form.set("difficulty", "hard").set("score", "51872"); }},
        {"a short chart: its ceiling 800 x 1.2 + 5 x 1000 + 10000",
         [](RecordForm& form) {
             form.set("playmusic", "マジカルラジカル")
                 .set("difficulty", "hard")
                 .set("score", "15960")
                 .set("numberofsuccesses", "5")
                 .set("numberoffailures", "0")
                 .set("numberofavoidances", "1");
         }},
        // A full combo of 100 notes passes the level's ceiling of 200 before the bonuses.
        {"a long chart's full combo",
         [](RecordForm& form) {
             // The bonuses take 100 * 1000 + 10000 of the 110600, which leaves 600 for the score
             // itself, three times the level's 200.
             form.set("playmusic", "マジカルラジカル")
                 .set("score", "110600")
                 .set("numberofsuccesses", "100")
                 .set("numberoffailures", "0");
         }},
        {"leading zeros", [](RecordForm& form) { form.set("icon", "007"); }},
        {"an unknown extra field", [](RecordForm& form) { form.add("future", "1"); }},
        {"another order", [](RecordForm& form) { form.remove("userid").add("userid", "k3x9q0a7mz"); }},
    };
    for (const Case& c : cases) {
        RecordForm form = RecordForm::game();
        c.change(form);
        const Reply reply = server.postRecord(form);
        EXPECT_EQ(reply.status, 200) << c.what << " " << reply.body;
    }
}

}  // namespace
}  // namespace bptest
