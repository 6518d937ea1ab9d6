#include "SelectionTransfer.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// As long as Qt itself waits for each answer.
constexpr std::chrono::milliseconds AnswerLimit{5000};

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

bool SelectionTransfer::HasOwner(const char* selectionName)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool owned = false;
    if (xcb_connection_has_error(connection) == 0) {
        ReplyPtr<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(
                connection,
                xcb_get_selection_owner(connection, internAtom(connection, selectionName)),
                nullptr),
            &std::free);
        owned = reply && reply->owner != XCB_WINDOW_NONE;
    }
    xcb_disconnect(connection);
    return owned;
}

SelectionTransfer::SelectionTransfer(const char* selectionName, QObject* parent,
                                     std::function<void(const QString&)> done)
    : QObject(parent)
    , timeout_(this)
    , done_(std::move(done))
{
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] { finish(QString()); });
    timeout_.start(AnswerLimit);

    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
        // Answered through the event loop all the same.
        QTimer::singleShot(0, this, [this] { finish(QString()); });
        return;
    }
    selection_ = internAtom(connection_, selectionName);
    property_ = internAtom(connection_, "CARDSHUFFLE_PASTE");
    incremental_ = internAtom(connection_, "INCR");
    targetsAtom_ = internAtom(connection_, "TARGETS");
    // The forms of text a paste takes, best first; narrowed to those the owner offers.
    targets_ = {{internAtom(connection_, "UTF8_STRING"), true},
                {internAtom(connection_, "text/plain;charset=utf-8"), true},
                {XCB_ATOM_STRING, false},
                {internAtom(connection_, "text/plain"), true}};

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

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
    xcb_convert_selection(connection_, window_, selection_, target, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void SelectionTransfer::requestNext()
{
    if (next_ == targets_.size())
        finish(QString());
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
        if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor == window_ && notify->selection == selection_)
                take(notify->property);
        }
        std::free(event);
    }
    if (!finished_ && xcb_connection_has_error(connection_) != 0)
        finish(QString());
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
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 1, window_, property_,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1000000),
                               nullptr),
        &std::free);
    const void* value = reply ? xcb_get_property_value(reply.get()) : nullptr;
    const int length = reply ? xcb_get_property_value_length(reply.get()) : 0;
    if (askedForTargets) {
        if (reply && reply->format == 32)
            chooseFrom(static_cast<const std::uint32_t*>(value),
                       static_cast<std::size_t>(length) / sizeof(std::uint32_t));
        else
            requestNext();
        return;
    }
    // Text large enough to come in pieces is more than any of these fields takes.
    if (!reply || reply->type == incremental_ || reply->format != 8) {
        finish(QString());
        return;
    }
    const auto* bytes = static_cast<const char*>(value);
    finish(targets_[next_].utf8 ? QString::fromUtf8(bytes, length)
                                : QString::fromLatin1(bytes, length));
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

void SelectionTransfer::finish(const QString& text)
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
