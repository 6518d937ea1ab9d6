// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The storm's window-manager side, for a window given by its X id:
//   monkey_window watch WINDOW INTERVAL_MS LIMIT_MS
//       pings the window every INTERVAL_MS and prints one line per event, times on the
//       monotonic clock in nanoseconds:
//         answer SEQUENCE SENT_NS LATENCY_US   the program's event loop answered
//         silent SEQUENCE SENT_NS              no answer within LIMIT_MS (printed once)
//         gone                                 the window no longer exists
//       until standard input closes.
//   monkey_window close WINDOW
//       asks the window to close as a window manager would, once a second, until it has
//       left the screen (exit 0) or ten requests went unheeded (exit 1).
//   monkey_window disown SELECTION
//       leaves PRIMARY or CLIPBOARD with no owner.

#include "WindowMessages.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long long nanoseconds(Clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

struct Pending {
    Clock::time_point sent;
    bool reportedSilent = false;
};

int watch(const WindowMessages& messages, xcb_window_t window, std::chrono::milliseconds interval,
          std::chrono::milliseconds limit)
{
    std::map<std::uint32_t, Pending> pending;
    std::uint32_t sequence = 0;
    Clock::time_point nextPing = Clock::now();
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(messages.connection)) {
            const bool badWindow = event->response_type == 0
                && reinterpret_cast<xcb_generic_error_t*>(event)->error_code == XCB_WINDOW;
            const std::uint32_t answered = PingAnswer(messages, window, *event);
            std::free(event);
            if (badWindow) {
                std::puts("gone");
                return 0;
            }
            const auto found = pending.find(answered);
            if (answered == 0 || found == pending.end())
                continue;
            const auto latency = std::chrono::duration_cast<std::chrono::microseconds>(
                Clock::now() - found->second.sent);
            std::printf("answer %u %lld %lld\n", answered, nanoseconds(found->second.sent),
                        static_cast<long long>(latency.count()));
            pending.erase(found);
        }
        if (xcb_connection_has_error(messages.connection) != 0) {
            std::puts("lost");
            return 1;
        }

        const Clock::time_point now = Clock::now();
        if (now >= nextPing) {
            ++sequence;
            pending[sequence] = Pending{now};
            SendPing(messages, window, sequence);
            nextPing = now + interval;
        }
        for (auto& [number, ping] : pending)
            if (!ping.reportedSilent && now - ping.sent >= limit) {
                ping.reportedSilent = true;
                std::printf("silent %u %lld\n", number, nanoseconds(ping.sent));
            }

        pollfd sources[2] = {{xcb_get_file_descriptor(messages.connection), POLLIN, 0},
                             {STDIN_FILENO, POLLIN, 0}};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextPing - now);
        poll(sources, 2, static_cast<int>(std::max<long long>(1, wait.count())));
        if ((sources[1].revents & (POLLIN | POLLHUP)) != 0) {
            char buffer[256];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                return 0;
        }
    }
}

int close(const WindowMessages& messages, xcb_window_t window)
{
    // An idle Qt program on Xvfb now and then sleeps through a lone client message, so
    // the request is repeated, as tests/ui/window/CloseWindowByTitle.cpp does.
    for (int request = 1; request <= 10; ++request) {
        SendCloseRequest(messages, window);
        for (int wait = 0; wait < 20; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!IsViewable(messages, window)) {
                std::printf("the window closed after %d close request(s)\n", request);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "the window stayed open after ten close requests\n");
    return 1;
}

int usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s watch WINDOW INTERVAL_MS LIMIT_MS\n"
                 "       %s close WINDOW\n"
                 "       %s disown PRIMARY|CLIPBOARD\n",
                 program, program, program);
    return 2;
}

int run(const WindowMessages& messages, const std::string& command, int argc, char** argv)
{
    if (command == "disown")
        return argc == 3 && Disown(messages, argv[2]) ? 0 : 1;
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
    if (window == XCB_WINDOW_NONE || !(command == "watch" ? argc == 5 : argc == 3))
        return usage(argv[0]);
    if (command == "watch")
        return watch(messages, window, std::chrono::milliseconds(std::atoi(argv[3])),
                     std::chrono::milliseconds(std::atoi(argv[4])));
    if (command == "close")
        return close(messages, window);
    return usage(argv[0]);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage(argv[0]);
    const std::string command = argv[1];
    // The driver reads each line as it comes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    WindowMessages messages;
    if (!ConnectWindowMessages(messages)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        if (messages.connection != nullptr)
            xcb_disconnect(messages.connection);
        return 2;
    }
    const int status = run(messages, command, argc, argv);
    xcb_disconnect(messages.connection);
    return status;
}
