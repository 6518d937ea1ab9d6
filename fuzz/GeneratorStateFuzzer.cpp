// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Fuzzes ParseGeneratorState, the reading of --generator-state, against
// ExpectedGeneratorState; a text it takes must also come back from FormatGeneratorState as
// it was given, in lower case.

#include "GeneratorState.h"
#include "GeneratorStateOracle.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Print(const char* who, const std::optional<GeneratorState>& state)
{
    std::fprintf(stderr, "%s: %s\n", who,
                 state ? FormatGeneratorState(*state).c_str() : "(refused)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<GeneratorState> parsed = ParseGeneratorState(text);
    const std::optional<GeneratorState> expected = ExpectedGeneratorState(text);
    if (parsed != expected) {
        Print("ParseGeneratorState", parsed);
        Print("expected", expected);
        std::abort();
    }
    if (parsed) {
        std::string lower(text);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (FormatGeneratorState(*parsed) != lower) {
            Print("formatted back", parsed);
            std::abort();
        }
    }
    return 0;
}
