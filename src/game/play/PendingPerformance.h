#pragma once
// A cleared performance's pay and record wait in the save from the event that
// ends the performance (with its clear mark) until the event that ends its
// bonus stage, which pays them with the stage's points. A game that stops in
// between pays the performance's part at its next start and owes its record,
// with no bonus points.
#include <cstdint>
#include <optional>
#include <string_view>

class CommonManager;

namespace PendingPerformance {

inline constexpr std::string_view Key = "pendingpay";

// Within the event that ends a cleared performance.
void Keep(std::int64_t pay);
// Within the event that ends the bonus stage.
void Settled();
std::optional<std::int64_t> Waiting();

// At start: pays a performance that no bonus stage settled and owes its record.
void SettleLeftOver(CommonManager& state);

}  // namespace PendingPerformance
