/*
 * Builds request URLs on a base address that is looked up anew for every call, so an address set
 * later applies from the next URL on. Both setters write process-wide strings, and an empty string
 * there means that layer is unset.
 */
#include "game/online/GameServer.h"

#include <cstdlib>

namespace {

std::string& chosenAddress() {
    static std::string address;
    return address;
}

std::string& configuredAddress() {
    static std::string address;
    return address;
}

}  // namespace

std::string_view GameServer::DefaultAddress() { return BEATPURSE_SERVER_URL; }

std::string GameServer::BaseAddress() {
    if (!chosenAddress().empty()) return chosenAddress();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("BEATPURSE_SERVER"); env && *env) return env;
    if (!configuredAddress().empty()) return configuredAddress();
    return std::string(DefaultAddress());
}

void GameServer::SetBaseAddress(std::string address) { chosenAddress() = std::move(address); }

void GameServer::SetConfiguredAddress(std::string address) { configuredAddress() = std::move(address); }

std::string GameServer::Url(std::string_view path) {
    std::string base = BaseAddress();
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Nothing is put between the two parts, so the path must bring its own leading slash.
    return base + std::string(path);
}
