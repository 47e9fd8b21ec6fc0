#pragma once
// Every picture by its role, as the resource paths the screens load.
#include <nlohmann/json.hpp>

namespace content {

nlohmann::json spriteIndex();

}  // namespace content
