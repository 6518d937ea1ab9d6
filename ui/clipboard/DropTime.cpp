// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "DropTime.h"

#include "XAtom.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>

#include <xcb/xcb.h>

#include <utility>

namespace {

// Reads the drop messages on their way to Qt, which gets them all the same.
class DropTimeFilter : public QObject, public QAbstractNativeEventFilter {
public:
    DropTimeFilter(QObject* parent, xcb_atom_t dropAtom)
        : QObject(parent)
        , dropAtom_(dropAtom)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        // The message is cast by this name alone, so an event of another kind has to be turned
        // away before the cast.
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that a client sent, as drop messages are. Masked off, 0xa1
        // compares as 0x21, the client message code.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // XDND puts the drop's time in the third 32-bit item. A newer drop replaces a time that
        // nobody took.
        if (client->type == dropAtom_ && client->format == 32)
            pending_ = client->data.data32[2];
        return false;
    }

    std::optional<std::uint32_t> take() { return std::exchange(pending_, std::nullopt); }

private:
    xcb_atom_t dropAtom_;
    std::optional<std::uint32_t> pending_;
};

// Owned by the application, and gone with it.
QPointer<DropTimeFilter> filter;

} // namespace

void WatchDropTimes()
{
    // The pointer turns null when the application deletes the filter, so a new one can then be
    // made.
    if (filter != nullptr)
        return;
    // Null on any platform but X11. The filter then stays unset, and TakeDropTime answers none.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return;
    filter = new DropTimeFilter(qGuiApp, InternAtom(x11->connection(), "XdndDrop"));
    qGuiApp->installNativeEventFilter(filter);
}

std::optional<std::uint32_t> TakeDropTime()
{
    return filter != nullptr ? filter->take() : std::nullopt;
}
