// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <sys/types.h>

#include <string>

// One run of a program: started with posix_spawn, on the X server the benchmark uses,
// and ended with SIGTERM (SIGKILL if it has not gone after a few seconds).
class ChildProgram {
public:
    // Starts the program; on failure, pid() is 0 and error() says why.
    explicit ChildProgram(const std::string& path);
    ~ChildProgram();

    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& error() const { return error_; }

    // True once the program has ended by itself; then exitDescription() says how.
    bool hasExited();
    std::string exitDescription() const;

    // Ends the program and waits for it.
    void end();
    // The largest resident set of the ended program, in kilobytes.
    long peakResidentKilobytes() const { return peakKilobytes_; }

private:
    bool reap(int options);

    pid_t pid_ = 0;
    bool reaped_ = false;
    int status_ = 0;
    long peakKilobytes_ = 0;
    std::string error_;
};
