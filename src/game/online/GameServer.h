#pragma once
// Where the game server lives: set from the command line, else the environment variable
// BEATPURSE_SERVER, else the player's config file, else the address this build was made
// with (BEATPURSE_SERVER_URL).
#include <string>
#include <string_view>

class GameServer {
public:
    static constexpr std::string_view RecordPath = "/rhythm/rhythmRecord.php";

    static std::string_view DefaultAddress();
    static std::string BaseAddress();
    static void SetBaseAddress(std::string address);        // empty: back to the layers below
    static void SetConfiguredAddress(std::string address);  // the config file's; empty: none
    // The base address followed by a path, without a doubled slash.
    static std::string Url(std::string_view path);
};
