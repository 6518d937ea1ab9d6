// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Test helper: waits for a top-level X11 window with the given title to be shown and asks it to
// close as a window manager would (WM_DELETE_WINDOW). Exits 0 once the window has gone
// from the screen, 1 when no such window appears or it stays open.

#include "XAtom.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

std::string title(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t utf8)
{
    for (xcb_atom_t property :
         {xcb_atom_t{XCB_ATOM_WM_NAME}, InternAtom(connection, "_NET_WM_NAME")}) {
        ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, window, property,
                                 property == XCB_ATOM_WM_NAME ? xcb_atom_t{XCB_ATOM_STRING} : utf8,
                                 0, 1024),
                nullptr),
            &std::free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
    }
    return {};
}

bool isViewable(xcb_connection_t* connection, xcb_window_t window)
{
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The window must be on screen: a user cannot close it before that.
xcb_window_t findWindow(xcb_connection_t* connection, xcb_window_t root, const std::string& wanted)
{
    const xcb_atom_t utf8 = InternAtom(connection, "UTF8_STRING");
    ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (isViewable(connection, children[i]) && title(connection, children[i], utf8) == wanted)
            return children[i];
    return XCB_WINDOW_NONE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-TITLE\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    xcb_window_t window = XCB_WINDOW_NONE;
    for (int attempt = 0; attempt < 200 && window == XCB_WINDOW_NONE; ++attempt) {
        window = findWindow(connection, root, argv[1]);
        if (window == XCB_WINDOW_NONE)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window == XCB_WINDOW_NONE) {
        std::fprintf(stderr, "no window titled \"%s\" appeared\n", argv[1]);
        xcb_disconnect(connection);
        return 1;
    }

    // Let the program reach its event loop, as it has long done when a user clicks.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const xcb_atom_t protocols = InternAtom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = InternAtom(connection, "WM_DELETE_WINDOW");
    // An idle Qt program on Xvfb now and then sleeps through a lone client message (a
    // plain QWidget program does too, about once in twenty starts); a real desktop
    // sends pointer and focus events along with it. So the request is repeated once a
    // second until the window is gone.
    for (int request = 1; request <= 10; ++request) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        for (int wait = 0; wait < 20; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!isViewable(connection, window)) {
                std::printf("the window closed after %d close request(s)\n", request);
                xcb_disconnect(connection);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "the window stayed open after ten close requests\n");
    xcb_disconnect(connection);
    return 1;
}
