// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The program's standard descriptors after OpenStandardDescriptors(), in a child process
// started with some of them closed, as a launcher may start the program.

#include "StandardDescriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<int> closed;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// What a descriptor is: "closed", "null" (/dev/null, reads nothing, takes writes), "kept"
// (the pipe it was before the call) or "other".
const char* what(int descriptor, const struct stat& null, const struct stat& kept)
{
    struct stat found {};
    if (fstat(descriptor, &found) != 0)
        return errno == EBADF ? "closed" : "other";
    if (found.st_dev == kept.st_dev && found.st_ino == kept.st_ino)
        return "kept";
    char byte = 'x';
    if (S_ISCHR(found.st_mode) && found.st_rdev == null.st_rdev && read(descriptor, &byte, 1) == 0
        && write(descriptor, &byte, 1) == 1)
        return "null";
    return "other";
}

// Runs in the child: closes the case's descriptors, leaves the others on a pipe of its own,
// calls the function and writes what it found to `report`.
[[noreturn]] void child(const std::vector<int>& closed, int report)
{
    int marker[2];
    struct stat null {};
    struct stat kept {};
    if (pipe(marker) != 0 || stat("/dev/null", &null) != 0 || fstat(marker[1], &kept) != 0)
        _exit(2);
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (std::find(closed.begin(), closed.end(), descriptor) != closed.end()
                ? close(descriptor) != 0
                : dup2(marker[1], descriptor) != descriptor)
            _exit(3);

    const bool opened = OpenStandardDescriptors();
    const char* found[3] = {what(0, null, kept), what(1, null, kept), what(2, null, kept)};
    // The next file the program opens must not take a standard number.
    const int next = open("/dev/null", O_RDONLY);

    char text[128];
    const int length = std::snprintf(text, sizeof text, "%s 0:%s 1:%s 2:%s next:%s",
                                     opened ? "true" : "false", found[0], found[1], found[2],
                                     next > 2 ? "above 2" : "standard");
    _exit(write(report, text, static_cast<std::size_t>(length)) == length ? 0 : 4);
}

class StandardDescriptorsTest : public testing::TestWithParam<Case> {};

TEST_P(StandardDescriptorsTest, ClosedOnesOnDevNullOthersKept)
{
    const std::vector<int>& closed = GetParam().closed;
    std::string wanted = "true";
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        wanted += " " + std::to_string(descriptor) + ":"
            + (std::find(closed.begin(), closed.end(), descriptor) != closed.end() ? "null"
                                                                                   : "kept");
    wanted += " next:above 2";

    int report[2];
    ASSERT_EQ(pipe(report), 0);
    // The pipe must not be one of the numbers the child closes or replaces.
    ASSERT_GT(std::min(report[0], report[1]), 2);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        close(report[0]);
        child(closed, report[1]);
    }
    close(report[1]);
    std::string found;
    char buffer[128];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
        found.append(buffer, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(found, wanted);
}

INSTANTIATE_TEST_SUITE_P(Closed, StandardDescriptorsTest,
                         testing::Values(Case{"None", {}}, Case{"Stdin", {0}}, Case{"Stdout", {1}},
                                         Case{"Stderr", {2}}, Case{"StdinAndStderr", {0, 2}},
                                         Case{"StdoutAndStderr", {1, 2}}, Case{"All", {0, 1, 2}}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
