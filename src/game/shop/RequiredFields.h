#pragma once
// The start-up check of a behaviour's references that it cannot work without.
#include <initializer_list>
#include <string_view>
#include <utility>

// Logs "<owner>: <field> is not set" as an error for each missing field;
// true when none is missing.
bool RequiredFieldsSet(std::string_view owner, std::initializer_list<std::pair<std::string_view, bool>> fields);
