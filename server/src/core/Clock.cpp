/*
 * Reads the system's wall clock, which can jump when it is set.
 */
#include "core/Clock.h"

#include <chrono>

namespace bpserver {

Micros SystemClock::now() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace bpserver
