#pragma once
// A reference a behaviour cannot work without is checked once, when the
// behaviour starts: a missing one is logged with the behaviour's and the
// field's name and counted, so a test run that meets one fails.
#include <string_view>

namespace RequiredReference {

// True when `isSet`; otherwise logs "<owner>: <field> is not set" as an error.
bool Check(bool isSet, std::string_view owner, std::string_view field);
// How many missing references have been logged in this process.
int MissingCount();

}  // namespace RequiredReference
