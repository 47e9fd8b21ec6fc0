#pragma once
// One game event's writes to the save (the end of a performance, a purchase,
// the end of the bonus stage, a changed setting) as one transaction: all of
// them stay, or none. When the save cannot be written (a full disk, a
// read-only folder), the game state is read back as the save holds it, the
// error goes to the log and the player is told that progress cannot be saved;
// the game goes on.
#include <functional>
#include <string_view>

namespace SaveEvent {

// `what` names the event in the log. Returns whether the writes were kept.
// Run within another event, the writes join that one.
bool Run(std::string_view what, const std::function<void()>& writes);

}  // namespace SaveEvent
