/*
 * Logs and counts references that were not set, and hands the result back so the caller can stop.
 */
#include "game/state/RequiredReference.h"

#include <atomic>
#include <string>

#include "platform/core/Log.h"

namespace RequiredReference {
namespace {

// Atomic, so checks made on different threads do not lose a count.
std::atomic<int> missing{0};

}  // namespace

bool Check(bool isSet, std::string_view owner, std::string_view field) {
    if (isSet) return true;
    ++missing;
    bp::Log::error(std::string(owner) + ": " + std::string(field) + " is not set");
    return false;
}

int MissingCount() { return missing.load(); }

}  // namespace RequiredReference
