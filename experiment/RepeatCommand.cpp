// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RepeatCommand.h"

#include "ProgramIdentity.h"
#include "TextFormat.h"

// Turns a run's results into a batch command. It asks for the shuffles made, not those asked for,
// so a run stopped at 300 of 1000 repeats as 300, and it mentions the reset option only when that
// is off.
std::optional<std::string> RepeatCommand(const RunResults& results)
{
    if (results.shufflesDone < 1 || !results.origin.generatorAtStart)
        return std::nullopt;
    std::string command(ProgramName);
    command.append(" --batch --deck-size ")
        .append(FormatInt(results.deckSize))
        .append(" --shuffles ")
        .append(FormatInt(results.shufflesDone));
    if (!results.resetEachShuffle)
        command.append(" --no-reset");
    command.append(" --generator-state ")
        .append(FormatGeneratorState(*results.origin.generatorAtStart));
    return command;
}
