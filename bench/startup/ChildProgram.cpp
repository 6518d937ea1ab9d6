// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

// Runs a program as a child process with its output discarded, and collects its exit status and
// peak memory. The constructor spawns it; hasExited() polls it and end() stops it, both through
// reap(), which keeps what the wait reports. exitDescription() reads that stored status, so it
// means something only once the child is reaped.
extern char** environ;

namespace {

// The program's own environment, but always on the X server: a QT_QPA_PLATFORM of
// "offscreen" (as the tests set it) would draw nowhere the benchmark can see.
std::vector<std::string> programEnvironment()
{
    std::vector<std::string> result;
    // The 16 characters include the equals sign, so longer names such as QT_QPA_PLATFORMTHEME are
    // kept.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0)
            result.emplace_back(*entry);
    result.emplace_back("QT_QPA_PLATFORM=xcb");
    return result;
}

} // namespace

ChildProgram::ChildProgram(const std::string& path)
{
    std::vector<std::string> environment = programEnvironment();
    std::vector<char*> envp;
    // These pointers lead into the strings of environment, which must stay unchanged until
    // posix_spawn returns.
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = path;
    char* argv[] = {program.data(), nullptr};

    // Its messages would drown the benchmark's table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int result = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself. On failure pid_ stays 0, which turns reap() and
    // end() into no-ops.
    if (result != 0) {
        error_ = "cannot start " + path + ": " + std::strerror(result);
        return;
    }
    pid_ = pid;
}

ChildProgram::~ChildProgram()
{
    end();
}

bool ChildProgram::reap(int options)
{
    // A reaped process's number may be reused, so it must not be waited for or signalled again.
    if (pid_ == 0 || reaped_)
        return reaped_;
    rusage usage{};
    pid_t result = 0;
    do
        result = wait4(pid_, &status_, options, &usage);
    while (result < 0 && errno == EINTR);
    // With WNOHANG, 0 means still running. ECHILD means no child is left to wait for; counting it
    // as reaped lets end() finish its loop.
    if (result == pid_ || (result < 0 && errno == ECHILD)) {
        reaped_ = true;
        if (result == pid_)
            peakKilobytes_ = usage.ru_maxrss; // kilobytes on Linux
    }
    return reaped_;
}

bool ChildProgram::hasExited()
{
    return reap(WNOHANG);
}

std::string ChildProgram::exitDescription() const
{
    if (WIFEXITED(status_))
        return "exited with status " + std::to_string(WEXITSTATUS(status_));
    if (WIFSIGNALED(status_))
        return std::string("ended by signal ") + strsignal(WTERMSIG(status_));
    return "ended";
}

void ChildProgram::end()
{
    if (pid_ == 0 || reaped_)
        return;
    kill(pid_, SIGTERM);
    // A program that ignores SIGTERM must not hang the benchmark.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() > deadline) {
            // SIGKILL cannot be ignored, so the wait after it can block.
            kill(pid_, SIGKILL);
            reap(0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
