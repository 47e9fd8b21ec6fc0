#include "game/shop/RequiredFields.h"

#include <string>

#include "platform/core/Log.h"

bool RequiredFieldsSet(std::string_view owner, std::initializer_list<std::pair<std::string_view, bool>> fields) {
    bool all = true;
    for (const auto& [field, set] : fields) {
        if (set) continue;
        bp::Log::error(std::string(owner) + ": " + std::string(field) + " is not set");
        all = false;
    }
    return all;
}
