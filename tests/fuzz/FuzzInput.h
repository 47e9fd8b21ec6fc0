#pragma once
// The input of one fuzzing run, and the one way a reader may refuse it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/res/LimitedJson.h"

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Runs a reader on the input: a ContentError is a refusal; anything else
// escapes, and libFuzzer reports it with the input.
template <class Read>
int FuzzReader(Read read) {
    try {
        read();
    } catch (const bp::ContentError&) {}
    return 0;
}
