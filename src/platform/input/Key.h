#pragma once
// Keyboard keys the game names.
namespace bp {

enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Left, Right, Up, Down,
    Escape, Enter, Space, Backspace, Tab, Delete, Home, End,
    F11,
    Count
};

}  // namespace bp
