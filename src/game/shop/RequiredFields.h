#pragma once
// The start-up check of several references at once: each missing one is
// logged and counted as a missing required reference.
#include <initializer_list>
#include <string_view>
#include <utility>

// True when every field is set.
bool RequiredFieldsSet(std::string_view owner, std::initializer_list<std::pair<std::string_view, bool>> fields);
