// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SelectionTransfer.h"

#include "XAtom.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

// As long as Qt itself waits for each answer; in a transfer in pieces, for each piece.
constexpr std::chrono::milliseconds AnswerLimit{5000};
// More text than anyone pastes on purpose: a larger transfer is refused rather than
// filling the memory.
constexpr qsizetype MaxTextBytes = qsizetype{64} << 20;

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

bool SelectionTransfer::HasOwner(const char* selectionName)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool owned = false;
    if (xcb_connection_has_error(connection) == 0) {
        ReplyPtr<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(
                connection,
                xcb_get_selection_owner(connection, InternAtom(connection, selectionName)),
                nullptr),
            &std::free);
        owned = reply && reply->owner != XCB_WINDOW_NONE;
    }
    xcb_disconnect(connection);
    return owned;
}

SelectionTransfer::SelectionTransfer(const char* selectionName, std::uint32_t time, QObject* parent,
                                     Done done)
    : QObject(parent)
    , time_(time)
    , timeout_(this)
    , done_(std::move(done))
{
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    timeout_.start(AnswerLimit);

    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
        // Answered through the event loop all the same.
        QTimer::singleShot(0, this, [this] { finish(std::nullopt); });
        return;
    }
    selection_ = InternAtom(connection_, selectionName);
    property_ = InternAtom(connection_, "CARDSHUFFLE_PASTE");
    incrementalAtom_ = InternAtom(connection_, "INCR");
    targetsAtom_ = InternAtom(connection_, "TARGETS");
    // The forms of text a paste takes, best first; narrowed to those the owner offers.
    targets_ = {{InternAtom(connection_, "UTF8_STRING"), true},
                {InternAtom(connection_, "text/plain;charset=utf-8"), true},
                {XCB_ATOM_STRING, false},
                {InternAtom(connection_, "text/plain"), true}};

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    // Text that comes in pieces is announced by changes of the window's property.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);

    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read,
                                    this);
    connect(notifier_, &QSocketNotifier::activated, this, &SelectionTransfer::readEvents);
    // The owner says first which forms it has, so that no form is asked for in vain.
    request(targetsAtom_);
}

SelectionTransfer::~SelectionTransfer()
{
    if (connection_ != nullptr)
        xcb_disconnect(connection_);
}

void SelectionTransfer::request(std::uint32_t target)
{
    requested_ = target;
    timeout_.start(AnswerLimit);
    xcb_convert_selection(connection_, window_, selection_, target, property_, time_);
    xcb_flush(connection_);
}

void SelectionTransfer::requestNext()
{
    if (next_ == targets_.size())
        finish(std::nullopt);
    else
        request(targets_[next_].atom);
}

void SelectionTransfer::readEvents()
{
    // Replies read on the way may have brought events along, so the queue is emptied.
    while (!finished_) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection_);
        if (event == nullptr)
            break;
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (!incremental_ && notify->requestor == window_ && notify->selection == selection_)
                take(notify->property);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (incremental_ && change->window == window_ && change->atom == property_
                && change->state == XCB_PROPERTY_NEW_VALUE)
                takePiece();
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    if (!finished_ && xcb_connection_has_error(connection_) != 0)
        finish(std::nullopt);
}

void SelectionTransfer::take(std::uint32_t property)
{
    const bool askedForTargets = requested_ == targetsAtom_;
    if (property == XCB_ATOM_NONE) {
        // Refused, or nobody holds the selection. An owner that lists no forms may still
        // have text in one: then each is asked for in turn.
        if (!askedForTargets)
            ++next_;
        requestNext();
        return;
    }
    // Deleting the property as it is read also starts a transfer in pieces.
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 1, window_, property_,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, MaxTextBytes / 4),
                               nullptr),
        &std::free);
    if (!reply || reply->bytes_after != 0) {
        finish(std::nullopt);
        return;
    }
    const void* value = xcb_get_property_value(reply.get());
    const int length = xcb_get_property_value_length(reply.get());
    if (askedForTargets) {
        if (reply->format == 32)
            chooseFrom(static_cast<const std::uint32_t*>(value),
                       static_cast<std::size_t>(length) / sizeof(std::uint32_t));
        else
            requestNext();
        return;
    }
    if (reply->type == incrementalAtom_) {
        incremental_ = true;
        timeout_.start(AnswerLimit);
        return;
    }
    if (reply->format != 8) {
        finish(std::nullopt);
        return;
    }
    finish(decoded(QByteArray::fromRawData(static_cast<const char*>(value), length)));
}

void SelectionTransfer::takePiece()
{
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 1, window_, property_,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, MaxTextBytes / 4),
                               nullptr),
        &std::free);
    if (!reply) {
        finish(std::nullopt);
        return;
    }
    // Gone already: a change this transfer has read before.
    if (reply->type == XCB_ATOM_NONE)
        return;
    const int length = xcb_get_property_value_length(reply.get());
    if (reply->format != 8 || reply->bytes_after != 0 || pieces_.size() + length > MaxTextBytes) {
        finish(std::nullopt);
        return;
    }
    // An empty piece ends the transfer.
    if (length == 0) {
        finish(decoded(pieces_));
        return;
    }
    pieces_.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    timeout_.start(AnswerLimit);
}

void SelectionTransfer::chooseFrom(const std::uint32_t* offered, std::size_t count)
{
    const std::vector<std::uint32_t> forms(offered, offered + count);
    std::erase_if(targets_, [&forms](const Target& target) {
        return std::find(forms.begin(), forms.end(), target.atom) == forms.end();
    });
    targets_.resize(std::min<std::size_t>(targets_.size(), 1));
    requestNext();
}

QString SelectionTransfer::decoded(const QByteArray& bytes) const
{
    return targets_[next_].utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

void SelectionTransfer::finish(const std::optional<QString>& text)
{
    if (finished_)
        return;
    finished_ = true;
    timeout_.stop();
    if (notifier_ != nullptr)
        notifier_->setEnabled(false);
    deleteLater();
    done_(text);
}
