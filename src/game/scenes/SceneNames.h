#pragma once
// The name of every scene of the game: registrations and fades use these, so
// a fade can only name a scene that exists.
#include <array>

namespace SceneNames {

inline constexpr const char* Launch = "Launch";
inline constexpr const char* Title = "Title";
inline constexpr const char* Home = "Home";
inline constexpr const char* Playgame = "Playgame";
inline constexpr const char* Bonusgame = "Bonusgame";
inline constexpr const char* Comic = "Comic";

inline constexpr std::array All{Launch, Title, Home, Playgame, Bonusgame, Comic};

}  // namespace SceneNames
