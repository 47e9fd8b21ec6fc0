#pragma once
// Where the game server lives: set from the command line, else the
// environment variable BEATPURSE_SERVER, else a server on this machine.
#include <string>
#include <string_view>

class GameServer {
public:
    static constexpr std::string_view DefaultAddress = "http://127.0.0.1:8077";
    static constexpr std::string_view RecordPath = "/rhythm/rhythmRecord.php";

    static std::string BaseAddress();
    static void SetBaseAddress(std::string address);  // empty: back to the environment or default
    // The base address followed by a path, without a doubled slash.
    static std::string Url(std::string_view path);
};
