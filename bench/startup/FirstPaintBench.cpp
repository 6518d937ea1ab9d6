// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// What a user waits for when starting the program: from the exec of the program's binary
// to its first painted chart reaching the X server, seen through the DAMAGE extension on
// a connection of the benchmark's own. The peak memory of the program comes along as a
// counter. It times any program whose window has the chart at the usual place, so an
// older build and today's can be timed side by side in one run:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/startup/first_paint_bench
//       --benchmark_enable_random_interleaving=true OLD/card-shuffling-experiment
//       build/app/card-shuffling-experiment
//
// (one command line).
//
// One iteration is one start of the program; the repetitions give the median.
//
// --chart_rect=X,Y,WIDTH,HEIGHT moves the rectangle that must be drawn (default
// 216,16,568,377: the chart's place in the window's layout, which the window's X side
// cannot tell, since Qt draws its controls into the window itself).

#include "ChildProgram.h"
#include "FirstPaintWatch.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::chrono::milliseconds ChartTimeout{20000};

void timeFirstPaint(benchmark::State& state, const std::string& program,
                    const ChartRectangle& chart)
{
    double peakMegabytes = 0;
    for (auto _ : state) {
        // Watching begins before the program starts, so its first window is not missed.
        FirstPaintWatch watch(chart);
        if (!watch.error().empty()) {
            state.SkipWithError(watch.error().c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        ChildProgram child(program);
        if (child.pid() == 0) {
            state.SkipWithError(child.error().c_str());
            return;
        }
        const auto painted = watch.waitForChart(child, ChartTimeout);
        if (!painted) {
            const std::string error = watch.error();
            child.end();
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*painted - start).count());
        child.end();
        peakMegabytes += static_cast<double>(child.peakResidentKilobytes()) / 1024.0;
    }
    state.counters["peak_rss_MB"] = benchmark::Counter(peakMegabytes,
                                                       benchmark::Counter::kAvgIterations);
}

bool parseRectangle(const char* text, ChartRectangle& rectangle)
{
    int x = 0, y = 0, width = 0, height = 0;
    char end = 0;
    if (std::sscanf(text, "%d,%d,%d,%d%c", &x, &y, &width, &height, &end) != 4)
        return false;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > 32767 || height > 32767 || x > 32767
        || y > 32767)
        return false;
    rectangle = {x, y, width, height};
    return true;
}

int usage(const char* name)
{
    std::fprintf(stderr,
                 "usage: %s [benchmark options] [--chart_rect=X,Y,WIDTH,HEIGHT] PROGRAM...\n"
                 "Times each PROGRAM from its start to its first painted chart; run it on an\n"
                 "X server, e.g. under xvfb-run -a -s \"-screen 0 1280x1024x24\".\n",
                 name);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Defaults that the command line may override, since later flags win: a median over
    // single starts, and only the summary lines.
    std::vector<char*> arguments{argv[0]};
    static char repetitions[] = "--benchmark_repetitions=20";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    arguments.push_back(repetitions);
    arguments.push_back(aggregatesOnly);
    for (int index = 1; index < argc; ++index)
        arguments.push_back(argv[index]);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());

    ChartRectangle chart;
    std::vector<std::string> programs;
    for (int index = 1; index < count; ++index) {
        const char* argument = arguments[static_cast<std::size_t>(index)];
        if (std::strncmp(argument, "--chart_rect=", 13) == 0) {
            if (!parseRectangle(argument + 13, chart)) {
                std::fprintf(stderr, "%s: --chart_rect wants X,Y,WIDTH,HEIGHT, got \"%s\"\n",
                             argv[0], argument + 13);
                return 2;
            }
        } else if (argument[0] == '-') {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argument);
            return usage(argv[0]);
        } else if (access(argument, X_OK) != 0) {
            std::fprintf(stderr, "%s: %s is not an executable program: %s\n", argv[0], argument,
                         std::strerror(errno));
            return 2;
        } else {
            programs.emplace_back(argument);
        }
    }
    if (programs.empty())
        return usage(argv[0]);

    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::fprintf(stderr,
                     "%s: DISPLAY is not set, so there is no X server to watch; skipping "
                     "(run it under xvfb-run -a -s \"-screen 0 1280x1024x24\")\n",
                     argv[0]);
        return 0;
    }

    // Xvfb, by default, starts afresh whenever its last client has gone, and refuses
    // connections meanwhile; this connection keeps it up between the program's starts.
    xcb_connection_t* keepServer = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(keepServer) != 0) {
        std::fprintf(stderr, "%s: cannot connect to the X server at DISPLAY=%s\n", argv[0],
                     display);
        xcb_disconnect(keepServer);
        return 1;
    }

    for (const std::string& program : programs)
        benchmark::RegisterBenchmark(("FirstPaint/" + program).c_str(), timeFirstPaint, program,
                                     chart)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xcb_disconnect(keepServer);
    return 0;
}
