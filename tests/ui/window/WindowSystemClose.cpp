// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "WindowSystemClose.h"

#include <QGuiApplication>
#include <QWidget>

#if CARDSHUFFLE_TEST_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Posts the X11 client message that asks a window to close, so the close arrives through the
// server and the event loop instead of a direct call. The two atoms it carries are looked up by
// name first, each with a blocking round trip. Without XCB support nothing is sent.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // XCB hands over ownership of the reply; free also accepts the null of a failed lookup.
    std::free(reply);
    return atom;
}

} // namespace
#endif

// True means only that the request was sent; the window handles it later, once its events are
// processed.
bool RequestCloseThroughWindowSystem(QWidget& window)
{
#if CARDSHUFFLE_TEST_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return false;
    xcb_connection_t* connection = x11->connection();

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Items are 32 bits wide, matching the data32 fields filled below.
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = internAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With no event mask the server delivers the message to the window's own client.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // XCB buffers requests, so without the flush the message could stay unsent.
    xcb_flush(connection);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}
