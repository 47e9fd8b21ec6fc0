/*
 * Calls Check before the && so that one missing field does not keep later ones from being logged.
 */
#include "game/shop/RequiredFields.h"

#include "game/state/RequiredReference.h"

bool RequiredFieldsSet(std::string_view owner, std::initializer_list<std::pair<std::string_view, bool>> fields) {
    bool all = true;
    for (const auto& [field, set] : fields) all = RequiredReference::Check(set, owner, field) && all;
    return all;
}
