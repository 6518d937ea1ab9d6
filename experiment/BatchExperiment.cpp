// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "BatchExperiment.h"

#include "BatchView.h"
#include "ExperimentRun.h"
#include "RunMatrices.h"

// Makes a run without a window: the generator is set first, RunExperiment then drives a BatchView
// and fills the arrays, and the results are put together from both.
RunResults RunBatch(const BatchSettings& settings, const std::atomic<bool>& stopRequested,
                    const std::function<void(std::int32_t passes)>& progress)
{
    if (Xoshiro256Source* generator = ProgramGenerator())
        generator->restore(settings.start);
    BatchView view(settings.deckSize, settings.shuffles, settings.resetEachShuffle, stopRequested,
                   progress);
    ExperimentArrays arrays;
    // The texts the run makes are dropped; the separator only has to be one.
    RunExperiment(view, arrays, ".");

    // Only after the run does the view hold the final pass and lines.
    RunResults results = MakeRunResults(settings.deckSize, view.lastPass(), view.oldLine(),
                                        view.newLine());
    results.shufflesAsked = settings.shuffles;
    results.resetEachShuffle = settings.resetEachShuffle;
    // Judged by the count, not the stop flag: 120 of 500 is stopped, but a request during the last
    // pass, which still completes, is not.
    results.stopped = results.shufflesDone < settings.shuffles;
    results.origin.generatorAtStart = arrays.generatorAtStart;
    results.origin.seed = settings.seed;
    AddRunMatrices(results, arrays.Tally);
    return results;
}
