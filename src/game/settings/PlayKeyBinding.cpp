/*
 * Keeps the two play keys usable and distinct, both when read and when changed. Stored turns the
 * saved names into keys through KeyNamed and falls back to the defaults; Rebind checks a new key
 * and saves its KeyName. Both directions search kNames, and CanTake refuses a key missing from it,
 * so an accepted key can be read back by its name.
 */
#include "game/settings/PlayKeyBinding.h"

#include <array>
#include <string>
#include <utility>

#include "game/state/SaveEvent.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

namespace {

using bp::Key;

// The size must match the list: too few entries would leave blank pairs at the end, whose empty
// name KeyNamed would match for an empty string. Left, Right, Escape and F11 have names here
// although CanTake refuses them.
constexpr std::array<std::pair<Key, std::string_view>, 49> kNames{{
    {Key::A, "A"},           {Key::B, "B"},           {Key::C, "C"},         {Key::D, "D"},
    {Key::E, "E"},           {Key::F, "F"},           {Key::G, "G"},         {Key::H, "H"},
    {Key::I, "I"},           {Key::J, "J"},           {Key::K, "K"},         {Key::L, "L"},
    {Key::M, "M"},           {Key::N, "N"},           {Key::O, "O"},         {Key::P, "P"},
    {Key::Q, "Q"},           {Key::R, "R"},           {Key::S, "S"},         {Key::T, "T"},
    {Key::U, "U"},           {Key::V, "V"},           {Key::W, "W"},         {Key::X, "X"},
    {Key::Y, "Y"},           {Key::Z, "Z"},           {Key::Num0, "0"},      {Key::Num1, "1"},
    {Key::Num2, "2"},        {Key::Num3, "3"},        {Key::Num4, "4"},      {Key::Num5, "5"},
    {Key::Num6, "6"},        {Key::Num7, "7"},        {Key::Num8, "8"},      {Key::Num9, "9"},
    {Key::Left, "Left"},     {Key::Right, "Right"},   {Key::Up, "Up"},       {Key::Down, "Down"},
    {Key::Escape, "Escape"}, {Key::Enter, "Return"},  {Key::Space, "Space"}, {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},       {Key::Delete, "Delete"}, {Key::Home, "Home"},   {Key::End, "End"},
    {Key::F11, "F11"},
}};

Key StoredKey(std::string_view storeKey, Key fallback) {
    const std::string name = bp::Engine::current().settings().getString(storeKey);
    const Key key = PlayKeyBinding::KeyNamed(name);
    // An empty or unrecognised name arrives as Key::Unknown, which CanTake refuses, so it ends in
    // the fallback too.
    return PlayKeyBinding::CanTake(key) ? key : fallback;
}

}  // namespace

PlayKeyBinding PlayKeyBinding::Stored() {
    PlayKeyBinding keys;
    keys.note = StoredKey(KeyNote, keys.note);
    keys.obstacle = StoredKey(KeyObstacle, keys.obstacle);
    // One key cannot serve both buttons, so a clash drops both stored choices: with only "F"
    // stored for the obstacle button, both would be F, and the result is F and J again.
    if (keys.note == keys.obstacle) return {};
    return keys;
}

bool PlayKeyBinding::Rebind(bool obstacleButton, Key key) {
    Key& bound = obstacleButton ? obstacle : note;
    const Key other = obstacleButton ? note : obstacle;
    if (!CanTake(key) || key == other) return false;
    // Choosing the key already bound succeeds without writing to the store.
    if (key == bound) return true;
    bound = key;
    SaveEvent::Run("a play key", [&] {
        bp::Engine::current().settings().setString(obstacleButton ? KeyObstacle : KeyNote, KeyName(key));
    });
    return true;
}

bool PlayKeyBinding::CanTake(Key key) {
    switch (key) {
        case Key::Unknown:
        case Key::Count:
        case Key::Escape:
        case Key::F11:
        case Key::Left:
        case Key::Right: return false;
        // A key without a name could not be saved, so it is refused as well.
        default: return !KeyName(key).empty();
    }
}

std::string_view PlayKeyBinding::KeyName(Key key) {
    for (const auto& [k, name] : kNames)
        if (k == key) return name;
    return {};
}

// The match is exact and case-sensitive: "Return" finds Key::Enter, while "Enter" or "f" gives
// Key::Unknown.
Key PlayKeyBinding::KeyNamed(std::string_view name) {
    for (const auto& [k, n] : kNames)
        if (n == name) return k;
    return Key::Unknown;
}
