// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "WindowMessages.h"

#include "XAtom.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Marks the storm's pings, so that an answer is told apart from any other client's ping.
constexpr std::uint32_t PingMark = 0x4d4b5950;

// Pings and close requests share this form: a WM_PROTOCOLS message whose first data word names the
// protocol meant.
void sendProtocolMessage(const WindowMessages& messages, xcb_window_t window,
                         const std::uint32_t (&data)[5])
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = messages.protocols;
    // The parameter is a reference to an array, so sizeof gives all 20 bytes; a plain pointer
    // parameter would give the size of a pointer.
    std::memcpy(message.data.data32, data, sizeof data);
    // With no event mask the server delivers the message to the window's own client.
    xcb_send_event(messages.connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(messages.connection);
}

} // namespace

// On a failed connection the pointer is null again, so the caller has nothing to disconnect. If
// only an atom is missing, the result is also false but the connection stays open and is the
// caller's to close.
bool ConnectWindowMessages(WindowMessages& messages)
{
    messages.connection = xcb_connect(nullptr, nullptr);
    // xcb_connect() returns an object even when it fails, which still has to be released.
    if (xcb_connection_has_error(messages.connection) != 0) {
        xcb_disconnect(messages.connection);
        messages.connection = nullptr;
        return false;
    }
    messages.root = xcb_setup_roots_iterator(xcb_get_setup(messages.connection)).data->root;
    messages.protocols = InternAtom(messages.connection, "WM_PROTOCOLS");
    messages.ping = InternAtom(messages.connection, "_NET_WM_PING");
    messages.deleteWindow = InternAtom(messages.connection, "WM_DELETE_WINDOW");
    // Qt sends its answers to the root window for clients that listen there for structure
    // notes or substructure redirects; any client may take the first, only a window
    // manager the second.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // This must be in place before the first ping, or its answer would not reach this client.
    xcb_change_window_attributes(messages.connection, messages.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(messages.connection);
    return messages.protocols != XCB_ATOM_NONE && messages.ping != XCB_ATOM_NONE
        && messages.deleteWindow != XCB_ATOM_NONE;
}

// A program answers by sending the same data on to the root window, so the window, mark and
// sequence come back for PingAnswer() to check. Sequences must start at 1, since 0 there means no
// answer.
void SendPing(const WindowMessages& messages, xcb_window_t window, std::uint32_t sequence)
{
    sendProtocolMessage(messages, window,
                        {messages.ping, XCB_CURRENT_TIME, window, PingMark, sequence});
}

// Errors, with response type 0, also end at the first test and give 0. The mask is needed because
// an answer is sent by a client and so has the top bit set.
std::uint32_t PingAnswer(const WindowMessages& messages, xcb_window_t window,
                         const xcb_generic_event_t& event)
{
    if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return 0;
    const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
    // The message's window is the root in an answer, while the window that was pinged stands in
    // the third data word.
    if (message.type != messages.protocols || message.format != 32
        || message.window != messages.root || message.data.data32[0] != messages.ping
        || message.data.data32[2] != window || message.data.data32[3] != PingMark)
        return 0;
    return message.data.data32[4];
}

// The program may ignore or delay this, so the caller has to watch IsViewable() to learn the
// outcome.
void SendCloseRequest(const WindowMessages& messages, xcb_window_t window)
{
    sendProtocolMessage(messages, window, {messages.deleteWindow, XCB_CURRENT_TIME, 0, 0, 0});
}

bool Disown(const WindowMessages& messages, const char* selection)
{
    const xcb_atom_t atom = InternAtom(messages.connection, selection);
    if (atom == XCB_ATOM_NONE)
        return false;
    // The checked form lets the next call wait for the server's verdict, so the change has been
    // made by the time this returns true.
    const xcb_void_cookie_t cookie = xcb_set_selection_owner_checked(
        messages.connection, XCB_WINDOW_NONE, atom, XCB_CURRENT_TIME);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(messages.connection, cookie), &std::free);
    return !error;
}

// A destroyed window gives an error in place of a reply, hence a null pointer and false; a broken
// connection looks the same. A mapped window inside an unmapped parent isn't viewable either.
bool IsViewable(const WindowMessages& messages, xcb_window_t window)
{
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(
            messages.connection, xcb_get_window_attributes(messages.connection, window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}
