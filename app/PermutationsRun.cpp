// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PermutationsRun.h"

#include "InterruptStop.h"
#include "OutputFile.h"
#include "ProgramIdentity.h"
#include "ResultsFormats.h"
#include "TerminalProgress.h"
#include "TestedShuffleRun.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bad input, as for a bad argument.
constexpr int BadInputStatus = 2;
constexpr int ReadFailureStatus = 1;

class InputFile {
public:
    explicit InputFile(const std::string& path)
        : fd_(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC))
        , owned_(path != "-")
    {
        if (fd_ < 0)
            error_ = errno;
    }
    ~InputFile()
    {
        if (owned_ && fd_ >= 0)
            ::close(fd_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }
    void setError(int error) { error_ = error; }

    // The size of a regular file, for the progress bar; 0 for a pipe or a terminal.
    std::uint64_t regularSize() const
    {
        struct stat status {};
        if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
            return 0;
        return static_cast<std::uint64_t>(status.st_size);
    }

private:
    int fd_;
    bool owned_;
    int error_ = 0;
};

void report(const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName.data(), text.c_str());
}

std::string cannotRead(const std::string& name, int error)
{
    return "cannot read " + name + ": " + std::strerror(error);
}

} // namespace

int RunPermutationsRequest(const CommandLineRequest& request)
{
    const std::string path = request.permutations->toLocal8Bit().toStdString();
    const std::string name = path == "-" ? std::string("standard input") : path;
    InputFile input(path);
    if (input.fd() < 0) {
        report(cannotRead(name, input.error()));
        return ReadFailureStatus;
    }

    const std::atomic<bool>& stop = StopOnInterrupt(true);
    PermutationReader reader([&input, &stop](std::span<char> into) -> std::optional<std::size_t> {
        for (;;) {
            const ssize_t got = ::read(input.fd(), into.data(), into.size());
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR) {
                input.setError(errno);
                return std::nullopt;
            }
            // Ctrl+C while waiting for input: the decks so far are all there will be.
            if (stop.load(std::memory_order_relaxed))
                return 0;
        }
    });

    // A bar only for a file, whose size tells how far the reading is: the decks it holds
    // are reckoned from the bytes the first of them took.
    const std::uint64_t size = input.regularSize();
    std::unique_ptr<TerminalProgress> progress;
    std::int32_t expectedDecks = 0;
    const auto onProgress = [&](std::int64_t decks) {
        if (size == 0)
            return;
        if (!progress) {
            const std::uint64_t taken = std::max<std::uint64_t>(reader.bytesTaken(), 1);
            const double estimate = static_cast<double>(decks) * static_cast<double>(size)
                / static_cast<double>(taken);
            expectedDecks = static_cast<std::int32_t>(
                std::min(estimate, double{std::numeric_limits<std::int32_t>::max()}));
            progress = std::make_unique<TerminalProgress>(expectedDecks);
        }
        progress->update(static_cast<std::int32_t>(
            std::min<std::int64_t>(decks, std::max(expectedDecks - 1, 1))));
    };
    TestedShuffleOutcome outcome = RunTestedShuffle(reader, path, stop, onProgress);
    if (progress)
        progress->finish();

    // After Ctrl+C the program writing the decks is likely to have ended mid-line, as it
    // heard the same Ctrl+C: what was read whole before it is the answer.
    const bool stopped = stop.load(std::memory_order_relaxed);
    // Reading is over: a Ctrl+C from here on must not cut the results' write short.
    if (!stopped)
        StopOnInterrupt(false);
    if (outcome.error && !stopped) {
        const PermutationError& error = *outcome.error;
        switch (error.kind) {
        case PermutationError::Kind::ReadFailed:
            report(cannotRead(name, input.error()));
            return ReadFailureStatus;
        case PermutationError::Kind::NoDecks:
            report(name + ": " + error.message);
            return BadInputStatus;
        default:
            report(name + ", line " + std::to_string(error.line) + ": " + error.message);
            return BadInputStatus;
        }
    }
    if (outcome.results.shufflesDone == 0) {
        report(name + ": stopped before the first deck; nothing to write");
        return StoppedStatus;
    }
    outcome.results.stopped = stopped;
    // The line cut short is not one of those read.
    if (stopped && outcome.error && outcome.error->kind != PermutationError::Kind::ReadFailed
        && outcome.error->kind != PermutationError::Kind::NoDecks)
        outcome.results.tested->lines = outcome.error->line - 1;

    if (const std::optional<QString> error = WriteOutput(
            request.output, FormattedResults(outcome.results, request.format))) {
        report(error->toLocal8Bit().toStdString());
        return 1;
    }
    if (stopped) {
        report("stopped after " + std::to_string(outcome.results.shufflesDone) + " decks in "
               + std::to_string(outcome.results.tested->lines) + " lines of " + name
               + "; their results are written");
        return StoppedStatus;
    }
    return 0;
}
