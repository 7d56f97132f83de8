// What a fuzz target does when a property fails: say which and on what, then
// abort, so that libFuzzer keeps the input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kalvedo::fuzz {

inline void Check(bool holds, const char* property, std::string_view input)
{
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\ninput (%zu bytes): \"", property, input.size());
    for (unsigned char c : input)
        std::fprintf(stderr, c >= 0x20 && c < 0x7F && c != '"' && c != '\\' ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\"\n");
    std::abort();
}

} // namespace kalvedo::fuzz
