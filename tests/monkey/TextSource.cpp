// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Another program's text, answered as a test asks (SelectionServer.h):
//   text_source own PRIMARY|CLIPBOARD ANSWER FILE [PIECE_BYTES]
//       owns the selection with the text of FILE until it loses it, is ended, or a
//       minute has passed; prints "owning" once it does.
//   text_source drop WINDOW X Y ANSWER FILE [PIECE_BYTES]
//       drags the text of FILE from outside onto the point (X, Y) of the X window WINDOW
//       and drops it there by XDND, then answers the requests for it; ends once it has
//       handed the text over and the drop is finished, or after 20 s.
// ANSWER: now, late (3 s after each request), never, die (at the first request), pieces
// (INCR, PIECE_BYTES at a time, 64 KiB unless given), no-pieces (INCR, then nothing).
// FILE "-" is standard input. Each step is printed as it happens.

#include "SelectionServer.h"
#include "XAtom.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

struct Options {
    Answer answer;
    std::string text;
    std::size_t pieceBytes;
};

std::optional<std::string> readText(const std::string& path)
{
    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    text << file.rdbuf();
    return text.str();
}

// A window of the source's own, which owns the selection and gets the answers.
xcb_window_t createWindow(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    return window;
}

// The server's time now, as a property change on the window reports it.
xcb_timestamp_t serverTime(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t stamp = InternAtom(connection, "TEXT_SOURCE_TIME");
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, stamp, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool found = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == stamp;
        const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (found)
            return time;
    }
    return XCB_CURRENT_TIME;
}

void sendMessage(xcb_connection_t* connection, xcb_window_t to, xcb_atom_t type,
                 const std::uint32_t (&data)[5])
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = to;
    message.type = type;
    std::copy(std::begin(data), std::end(data), message.data.data32);
    xcb_send_event(connection, 0, to, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Answers requests, showing every event to `look` too, until `done` says so (true) or the
// deadline passes or the connection breaks (false).
template <typename Look, typename Done>
bool serve(xcb_connection_t* connection, SelectionServer& server, Clock::time_point deadline,
           Look look, Done done)
{
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            server.handle(*event);
            look(*event);
            std::free(event);
        }
        if (xcb_connection_has_error(connection) != 0)
            return false;
        Clock::time_point wake = deadline;
        if (const auto due = server.sendDue())
            wake = std::min(wake, *due);
        if (done())
            return true;
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return false;
        pollfd source{xcb_get_file_descriptor(connection), POLLIN, 0};
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now);
        poll(&source, 1, static_cast<int>(std::max<long long>(1, wait.count())));
    }
}

int own(xcb_connection_t* connection, xcb_window_t root, const char* selectionName,
        const Options& options)
{
    const xcb_window_t window = createWindow(connection, root);
    const xcb_atom_t selection = InternAtom(connection, selectionName);
    xcb_set_selection_owner(connection, window, selection, serverTime(connection, window));
    ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "could not take %s\n", selectionName);
        return 1;
    }
    std::printf("owning\n");
    SelectionServer server(connection, options.text, options.answer, options.pieceBytes, 3s);
    bool lost = false;
    serve(
        connection, server, Clock::now() + 60s,
        [&](const auto& event) {
            lost = lost || (event.response_type & 0x7f) == XCB_SELECTION_CLEAR;
        },
        [&] { return lost; });
    std::printf(lost ? "lost the selection\n" : "gave up\n");
    return 0;
}

int drop(xcb_connection_t* connection, xcb_window_t root, xcb_window_t target, int x, int y,
         const Options& options)
{
    const auto atom = [connection](const char* name) { return InternAtom(connection, name); };
    const xcb_atom_t aware = atom("XdndAware"), enter = atom("XdndEnter"),
                     position = atom("XdndPosition"), status = atom("XdndStatus"),
                     dropped = atom("XdndDrop"), finished = atom("XdndFinished"),
                     copy = atom("XdndActionCopy");
    ReplyPtr<xcb_get_property_reply_t> awareness(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, target, aware, XCB_ATOM_ATOM, 0, 1),
                               nullptr),
        &std::free);
    if (!awareness || awareness->format != 32
        || xcb_get_property_value_length(awareness.get()) < 4) {
        std::fprintf(stderr, "window %u takes no drops\n", target);
        return 1;
    }
    const std::uint32_t version = std::min<std::uint32_t>(
        5, *static_cast<const std::uint32_t*>(xcb_get_property_value(awareness.get())));
    ReplyPtr<xcb_translate_coordinates_reply_t> there(
        xcb_translate_coordinates_reply(connection,
                                        xcb_translate_coordinates(connection, target, root,
                                                                  static_cast<std::int16_t>(x),
                                                                  static_cast<std::int16_t>(y)),
                                        nullptr),
        &std::free);
    if (!there) {
        std::fprintf(stderr, "window %u is gone\n", target);
        return 1;
    }

    const xcb_window_t window = createWindow(connection, root);
    const xcb_timestamp_t dragTime = serverTime(connection, window);
    xcb_set_selection_owner(connection, window, atom("XdndSelection"), dragTime);
    sendMessage(connection, target, enter,
                {window, version << 24, atom("UTF8_STRING"), atom("text/plain;charset=utf-8"),
                 atom("text/plain")});
    const auto rootX = static_cast<std::uint16_t>(there->dst_x);
    const auto rootY = static_cast<std::uint16_t>(there->dst_y);
    sendMessage(connection, target, position,
                {window, 0, std::uint32_t{rootX} << 16 | rootY, dragTime, copy});

    SelectionServer server(connection, options.text, options.answer, options.pieceBytes, 3s);
    bool answered = false;
    bool accepted = false;
    serve(
        connection, server, Clock::now() + 5s,
        [&](const auto& event) {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            if ((event.response_type & 0x7f) == XCB_CLIENT_MESSAGE && message.type == status) {
                answered = true;
                accepted = (message.data.data32[1] & 1) != 0;
            }
        },
        [&] { return answered; });
    if (!answered || !accepted) {
        std::printf(answered ? "the target refused the drag\n" : "the target did not answer\n");
        sendMessage(connection, target, atom("XdndLeave"), {window, 0, 0, 0, 0});
        return 1;
    }

    // The drop's own time, later than the drag's, is the one its data is asked for with.
    std::this_thread::sleep_for(5ms);
    const xcb_timestamp_t dropTime = serverTime(connection, window);
    server.requireTime(dropTime);
    sendMessage(connection, target, dropped, {window, 0, dropTime, 0, 0});
    std::printf("dropped at %u\n", dropTime);
    std::fflush(stdout);
    bool finishedDrop = false;
    serve(
        connection, server, Clock::now() + 20s,
        [&](const auto& event) {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            if ((event.response_type & 0x7f) == XCB_CLIENT_MESSAGE && message.type == finished) {
                finishedDrop = true;
                std::printf("finished: accepted %u, action %s\n", message.data.data32[1] & 1,
                            message.data.data32[2] == copy ? "copy" : "other");
            }
        },
        [&] { return finishedDrop && server.handedOver(); });
    std::printf(server.handedOver() ? "handed over\n" : "not handed over\n");
    return 0;
}

int usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s own PRIMARY|CLIPBOARD ANSWER FILE [PIECE_BYTES]\n"
                 "       %s drop WINDOW X Y ANSWER FILE [PIECE_BYTES]\n"
                 "ANSWER: now late never die pieces no-pieces\n",
                 program, program);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const int first = command == "own" ? 3 : 5; // where ANSWER stands
    if ((command != "own" && command != "drop") || argc < first + 2 || argc > first + 3)
        return usage(argv[0]);
    const std::optional<Answer> answer = ParseAnswer(argv[first]);
    const std::optional<std::string> text = readText(argv[first + 1]);
    if (!answer || !text)
        return usage(argv[0]);
    const Options options{*answer, *text,
                          argc > first + 2 ? std::strtoul(argv[first + 2], nullptr, 10)
                                           : std::size_t{64} << 10};
    // The driver reads each line as it comes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        xcb_disconnect(connection);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const int status = command == "own"
        ? own(connection, root, argv[2], options)
        : drop(connection, root, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)),
               std::atoi(argv[3]), std::atoi(argv[4]), options);
    // The server leaves undone what a client that has gone sent last: the last answer
    // would be lost.
    ReplyPtr<xcb_get_input_focus_reply_t> done(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    xcb_disconnect(connection);
    return status;
}
