// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "BatchRun.h"

#include "InterruptStop.h"
#include "OutputFile.h"
#include "ProgramIdentity.h"
#include "RandomSource.h"
#include "ResultsFormats.h"
#include "TerminalProgress.h"

#include <cstdio>

// Fixes where the generator starts, runs the experiment while the callback moves the progress bar,
// then formats and writes the results. The write comes before the look at results.stopped, so a
// run cut short by Ctrl+C still leaves what it reached. A failed write takes precedence: it
// returns 1 even when the run was stopped.
int RunBatchRequest(const CommandLineRequest& request)
{
    BatchSettings settings = request.batch;
    if (!request.start) {
        // A seed of its own, recorded in the JSON, so this run too can be repeated.
        const std::uint64_t seed = ClockSeed();
        settings.start = SeededState(seed);
        settings.seed = seed;
    }

    const std::atomic<bool>& stop = StopOnInterrupt();
    TerminalProgress progress(settings.shuffles);
    const RunResults results = RunBatch(settings, stop,
                                        [&progress](std::int32_t done) { progress.update(done); });
    // Ended before the write, which may put the results or an error message on the same terminal.
    progress.finish();

    if (const std::optional<QString> error = WriteOutput(
            request.output, FormattedResults(results, request.format))) {
        std::fprintf(stderr, "%s: %s\n", ProgramName.data(), error->toLocal8Bit().constData());
        return 1;
    }
    if (results.stopped) {
        std::fprintf(stderr, "%s: stopped after %d of %d shuffles; their results are written\n",
                     ProgramName.data(), static_cast<int>(results.shufflesDone),
                     static_cast<int>(results.shufflesAsked));
        return StoppedStatus;
    }
    return 0;
}
