// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The window-manager messages the storm sends to the program's window: pings, which
// the program's own event loop answers, and the close request.

#include <xcb/xcb.h>

#include <cstdint>

struct WindowMessages {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t ping = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;
};

// Connects to $DISPLAY and looks the atoms up; false when the server cannot be reached.
bool ConnectWindowMessages(WindowMessages& messages);

// _NET_WM_PING carrying a sequence number; the answer comes back to the root window.
void SendPing(const WindowMessages& messages, xcb_window_t window, std::uint32_t sequence);

// The sequence number of an answer to SendPing() for this window, or 0 for any other event.
std::uint32_t PingAnswer(const WindowMessages& messages, xcb_window_t window,
                         const xcb_generic_event_t& event);

void SendCloseRequest(const WindowMessages& messages, xcb_window_t window);

// Leaves the named selection (PRIMARY, CLIPBOARD) with no owner, as a program that clears
// it does; the owner is told and answers what it was asked before.
bool Disown(const WindowMessages& messages, const char* selection);

// False once the window has been destroyed or unmapped.
bool IsViewable(const WindowMessages& messages, xcb_window_t window);
