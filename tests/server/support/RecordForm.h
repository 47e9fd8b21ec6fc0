#pragma once
// A play record as the game posts it: the 22 fields in the game's order,
// form-encoded as UTF-8. Fields can be changed, removed or doubled.
#include <string>
#include <utility>
#include <vector>

namespace bptest {

class RecordForm {
public:
    // A performance of "Shooting Star" at easy: score 1200, bonus 500, outfit 1, house 0,
    // which earns (1200 + 500) x 1.5 x 1.0 = 2550 on the fixture assets. Each call is the
    // next play: its "totalplaystage" is one more than the last one's; posting the same form
    // again is the game resending a record.
    static RecordForm game(const std::string& userId = "k3x9q0a7mz", const std::string& userName = "こけし");

    RecordForm& set(const std::string& name, const std::string& value);
    RecordForm& remove(const std::string& name);
    RecordForm& add(const std::string& name, const std::string& value);

    // Raw bytes may be given with set(); they are percent-encoded like everything else.
    std::string encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Percent-encoding of application/x-www-form-urlencoded.
std::string formEncode(const std::string& text);

}  // namespace bptest
