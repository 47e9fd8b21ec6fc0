#pragma once
// What systemd learns from a server it started as Type=notify: when it is ready, when it
// stops, and, while its watchdog is on, that the serving loop still turns. Outside systemd
// (no NOTIFY_SOCKET) every call does nothing.
#include <chrono>
#include <string>

namespace bpserver::service_manager {

void notifyReady(const std::string& status);
void notifyStopping();
// How often the watchdog wants to hear from us: half its timeout, or zero when it is off.
std::chrono::milliseconds heartbeatInterval();
void notifyAlive();

}  // namespace bpserver::service_manager
