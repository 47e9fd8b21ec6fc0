/*
 * Reports the server's state to systemd through sd_notify and derives the heartbeat interval from
 * the watchdog's timeout.
 */
#include "app/ServiceManager.h"

#include <systemd/sd-daemon.h>

namespace bpserver::service_manager {

void notifyReady(const std::string& status) { sd_notify(0, ("READY=1\nSTATUS=" + status).c_str()); }

void notifyStopping() { sd_notify(0, "STOPPING=1"); }

std::chrono::milliseconds heartbeatInterval() {
    uint64_t timeout = 0;
    if (sd_watchdog_enabled(0, &timeout) <= 0) return std::chrono::milliseconds(0);
    // The timeout is in microseconds: 30000000 gives a beat every 15000 ms.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::microseconds(timeout / 2));
}

void notifyAlive() { sd_notify(0, "WATCHDOG=1"); }

}  // namespace bpserver::service_manager
