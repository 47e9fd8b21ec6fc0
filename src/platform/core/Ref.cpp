/*
 * Keeps one process-wide table of slots and hands out index and generation pairs for them. A
 * handle resolves only while its generation equals its slot's, so old handles read as null even
 * after the slot is reused.
 */
#include "platform/core/Ref.h"

namespace bp {
namespace {

struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never used, so a default handle is always empty.
std::vector<Slot>& slots() {
    static std::vector<Slot> s(1);
    return s;
}

std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> f;
    return f;
}

}  // namespace

HandleTable::Handle HandleTable::add(void* target) {
    auto& s = slots();
    std::uint32_t index;
    if (!freeSlots().empty()) {
        index = freeSlots().back();
        freeSlots().pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.size());
        s.push_back({});
    }
    s[index].target = target;
    return {index, s[index].generation};
}

void HandleTable::remove(Handle handle) {
    auto& s = slots();
    if (handle.index == 0 || handle.index >= s.size() || s[handle.index].generation != handle.generation) return;
    s[handle.index].target = nullptr;
    // Ends the old handles: if {3, 1} is removed, slot 3 goes to generation 2 and its next user
    // gets {3, 2}. Removing {3, 1} again then fails the check above, so the slot is not queued
    // twice.
    ++s[handle.index].generation;
    freeSlots().push_back(handle.index);
}

void* HandleTable::lookup(Handle handle) {
    auto& s = slots();
    if (handle.index == 0 || handle.index >= s.size()) return nullptr;
    const Slot& slot = s[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

}  // namespace bp
