// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Writes the decks of a batch run, one a line as --permutations reads them, for one of the
// two methods: `run_decks old|new SEED N SHUFFLES [no-reset]`. The decks read back give
// the figures of that method in `--batch --seed SEED --deck-size N --shuffles SHUFFLES`.
#include "BatchDecks.h"
#include "ExperimentRun.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

template <typename Number> bool parse(const char* text, Number& value)
{
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size();
}

} // namespace

int main(int argc, char** argv)
{
    BatchSettings settings;
    std::uint64_t seed = 0;
    const bool wanted = (argc == 5 || (argc == 6 && std::strcmp(argv[5], "no-reset") == 0))
        && (std::strcmp(argv[1], "old") == 0 || std::strcmp(argv[1], "new") == 0)
        && parse(argv[2], seed) && parse(argv[3], settings.deckSize)
        && parse(argv[4], settings.shuffles) && settings.deckSize >= MinDeckSize
        && settings.deckSize <= MaxDeckSize && settings.shuffles >= 1
        && settings.shuffles <= LargestShuffleCount(settings.deckSize);
    if (!wanted) {
        std::fprintf(stderr, "usage: run_decks old|new SEED N SHUFFLES [no-reset]\n");
        return 2;
    }
    const bool old = std::strcmp(argv[1], "old") == 0;
    settings.resetEachShuffle = argc == 5;
    settings.start = SeededState(seed);
    std::string line;
    ForEachBatchPass(settings, [&](const Tdeck& oldDeck, const Tdeck& newDeck) {
        line.clear();
        for (const std::int32_t card : old ? oldDeck : newDeck)
            line.append(line.empty() ? "" : " ").append(std::to_string(card));
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stdout);
    });
    return std::fflush(stdout) == 0 ? 0 : 1;
}
