// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SelectionServer.h"

#include "XAtom.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The match is exact and case-sensitive; any other word gives nullopt, which text_source turns
// into its usage message.
std::optional<Answer> ParseAnswer(std::string_view name)
{
    const struct {
        std::string_view name;
        Answer answer;
    } answers[] = {{"now", Answer::Now},       {"late", Answer::Late},
                   {"never", Answer::Never},   {"die", Answer::Die},
                   {"pieces", Answer::Pieces}, {"no-pieces", Answer::NoPieces}};
    for (const auto& known : answers)
        if (known.name == name)
            return known.answer;
    return std::nullopt;
}

// The connection is borrowed: the caller disconnects it after the last use of this object. A piece
// size of 0 is raised to 1, because an empty piece means the end of an INCR transfer and the text
// would be cut off before its first byte.
SelectionServer::SelectionServer(xcb_connection_t* connection, std::string text, Answer answer,
                                 std::size_t pieceBytes, std::chrono::milliseconds lateBy)
    : connection_(connection)
    , text_(std::move(text))
    , answer_(answer)
    , pieceBytes_(std::max<std::size_t>(pieceBytes, 1))
    , lateBy_(lateBy)
    , targets_(InternAtom(connection, "TARGETS"))
    , incremental_(InternAtom(connection, "INCR"))
    , utf8_(InternAtom(connection, "UTF8_STRING"))
    , plainUtf8_(InternAtom(connection, "text/plain;charset=utf-8"))
    , plain_(InternAtom(connection, "text/plain"))
{
}

// The event stays the caller's to free. The mask drops the top bit, which the X server sets on
// events that another client sent.
void SelectionServer::handle(const xcb_generic_event_t& event)
{
    switch (event.response_type & 0x7f) {
    case XCB_SELECTION_REQUEST: {
        const auto& request = reinterpret_cast<const xcb_selection_request_event_t&>(event);
        std::printf("request target %u time %u from %u\n", request.target, request.time,
                    request.requestor);
        switch (answer_) {
        case Answer::Die:
            std::printf("dying at the request\n");
            std::fflush(stdout);
            // _Exit runs no destructors and flushes no streams, hence the fflush before it. The
            // requestor is left without any SelectionNotify.
            std::_Exit(0);
        case Answer::Never:
            break;
        case Answer::Late:
            // The request is copied, since the caller frees the event as soon as handle() returns.
            // sendDue() answers it later.
            held_.push_back({Clock::now() + lateBy_, request});
            break;
        default:
            answer(request);
            break;
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        // The requestor has taken the last piece.
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // Writing a piece raises a notification of its own, with the state NEW_VALUE, so only
        // deletes may move the transfer on. The first delete is that of the INCR announcement and
        // brings the first piece. With NoPieces the transfer is recorded but never advances.
        if (transfer_ && change.window == transfer_->requestor && change.atom == transfer_->property
            && change.state == XCB_PROPERTY_DELETE && answer_ == Answer::Pieces)
            sendPiece();
        break;
    }
    default:
        break;
    }
}

// The returned time lets the event loop cut its sleep short. With a delay of 3 s and requests at 0
// s and 1 s, a call at 3 s answers the first and returns 4 s.
std::optional<SelectionServer::Clock::time_point> SelectionServer::sendDue()
{
    const Clock::time_point now = Clock::now();
    for (auto held = held_.begin(); held != held_.end();) {
        if (held->due <= now) {
            answer(held->request);
            held = held_.erase(held);
        } else {
            ++held;
        }
    }
    if (held_.empty())
        return std::nullopt;
    return std::min_element(held_.begin(), held_.end(),
                            [](const Held& a, const Held& b) { return a.due < b.due; })
        ->due;
}

bool SelectionServer::isText(xcb_atom_t target) const
{
    return target == utf8_ || target == plainUtf8_ || target == plain_ || target == XCB_ATOM_STRING;
}

// Each path ends in one SelectionNotify. Its property starts as None, which tells the requestor it
// was refused, and is filled in only where data has been written.
void SelectionServer::answer(const xcb_selection_request_event_t& request)
{
    // A requestor of the old kind names no property: the target stands for it.
    const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property
                                                                  : request.target;
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_ATOM_NONE;

    // This comes before the look at the target, so a request with the wrong time is refused even
    // for TARGETS. Until requireTime() is called, any time will do.
    if (requiredTime_ && request.time != *requiredTime_) {
        std::printf("refused: time %u is not the drop's %u\n", request.time, *requiredTime_);
    } else if (request.target == targets_) {
        // In format 32 the length counts atoms, not bytes: 3 here.
        const xcb_atom_t offered[] = {targets_, utf8_, plainUtf8_};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            XCB_ATOM_ATOM, 32, std::size(offered), offered);
        notify.property = property;
    } else if (isText(request.target)) {
        if (answer_ == Answer::Pieces || answer_ == Answer::NoPieces) {
            // Listening for the requestor's deletes first, so that none is missed.
            const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            // Event masks are kept per client, so this leaves the requestor's own selection of
            // events on its window as it was.
            xcb_change_window_attributes(connection_, request.requestor, XCB_CW_EVENT_MASK,
                                         &events);
            // The INCR property holds the size of the text, not the text itself; the data follows
            // from sendPiece() after the requestor deletes this property.
            const auto size = static_cast<std::uint32_t>(text_.size());
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                incremental_, 32, 1, &size);
            // One transfer is remembered at a time, starting with nothing sent; a new one takes
            // the place of the last.
            transfer_ = Transfer{request.requestor, property, request.target};
            std::printf("answered in pieces\n");
        } else {
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                request.target, 8, static_cast<std::uint32_t>(text_.size()),
                                text_.data());
            // Set once the text is written to the property, without waiting for the requestor to
            // read it. An answer to TARGETS doesn't count.
            handedOver_ = true;
            std::printf("answered\n");
        }
        notify.property = property;
    }
    // The notification must follow the property change, as the requestor reads the property when
    // it arrives.
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    // Without the flush the answer could sit in the output buffer while the caller sleeps in
    // poll().
    xcb_flush(connection_);
}

// Needs a transfer under way, and sends one piece for each delete. A text of 150000 bytes in
// pieces of 65536 goes as 65536, 65536, 18928 and then 0 bytes; an empty text goes as the 0 alone.
void SelectionServer::sendPiece()
{
    // The count sent never exceeds the text's size, so the subtraction can't wrap around.
    const std::size_t size = std::min(pieceBytes_, text_.size() - transfer_->sent);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, transfer_->requestor,
                        transfer_->property, transfer_->target, 8, static_cast<std::uint32_t>(size),
                        text_.data() + transfer_->sent);
    transfer_->sent += size;
    // The empty piece that ends the transfer has gone.
    if (size == 0) {
        const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        // The requestor's window is read from the transfer, so this has to come before the reset.
        xcb_change_window_attributes(connection_, transfer_->requestor, XCB_CW_EVENT_MASK, &none);
        transfer_.reset();
        handedOver_ = true;
        std::printf("handed over in pieces\n");
    }
    xcb_flush(connection_);
}
