// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "FirstPaintWatch.h"

#include "ChildProgram.h"

#include <xcb/damage.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>

namespace {

template <typename Reply> struct FreeReply {
    void operator()(Reply* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply<Reply>>;

} // namespace

FirstPaintWatch::FirstPaintWatch(const ChartRectangle& chart)
    : chart_(chart)
{
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        const char* display = std::getenv("DISPLAY");
        error_ = std::string("cannot connect to the X server at DISPLAY=")
            + (display != nullptr ? display : "");
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        error_ = "the X server has no DAMAGE extension";
        return;
    }
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The extension answers nothing before its version has been asked.
    const ReplyPointer<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    if (!version) {
        error_ = "the X server's DAMAGE extension does not answer";
        return;
    }

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int skip = 0; skip < screenNumber && screens.rem > 0; ++skip)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        error_ = "the X server has no screen " + std::to_string(screenNumber);
        return;
    }
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const ReplyPointer<xcb_generic_error_t> selectError(
        xcb_request_check(connection_,
                          xcb_change_window_attributes_checked(connection_, screens.data->root,
                                                               XCB_CW_EVENT_MASK, &events)));
    if (selectError) {
        error_ = "cannot follow the windows created on the root window";
        return;
    }

    static const char pidName[] = "_NET_WM_PID";
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof pidName - 1, pidName), nullptr));
    if (atom)
        pidAtom_ = atom->atom;
}

FirstPaintWatch::~FirstPaintWatch()
{
    if (connection_ != nullptr)
        xcb_disconnect(connection_);
}

bool FirstPaintWatch::ownedBy(xcb_window_t window, const ChildProgram& child)
{
    // The program names its process on its windows (Qt does); a window without that
    // name is taken as the child's, so a program that leaves it out is still timed.
    if (pidAtom_ == XCB_ATOM_NONE)
        return true;
    const ReplyPointer<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 4)
        return true;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(property.get()), sizeof pid);
    return static_cast<pid_t>(pid) == child.pid();
}

bool FirstPaintWatch::takeEvent(const xcb_generic_event_t& event, ChildProgram& child)
{
    const std::uint8_t type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        // A window already mapped when its damage object is made is reported damaged
        // all over at once, drawn or not. With the server grabbed, no other client's
        // drawing comes between, so every notice carrying this request's number is that
        // report. Raw rectangles: every drawing is told, so holes are never taken as
        // covered.
        xcb_grab_server(connection_);
        const xcb_void_cookie_t create = xcb_damage_create(
            connection_, xcb_generate_id(connection_), created.window,
            XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
        windows_[created.window] = {
            std::make_unique<CoveredArea>(chart_.x, chart_.y, chart_.width, chart_.height),
            static_cast<std::uint16_t>(create.sequence)};
    } else if (type == XCB_DESTROY_NOTIFY) {
        windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
    } else if (type == damageEvent_ && damageEvent_ != 0) {
        const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
        const auto found = windows_.find(damage.drawable);
        if (found == windows_.end() || damage.sequence == found->second.createSequence)
            return false;
        CoveredArea& covered = *found->second.chart;
        if (covered.complete())
            return false;
        covered.add(damage.area.x, damage.area.y, damage.area.width, damage.area.height);
        if (!covered.complete())
            return false;
        if (ownedBy(damage.drawable, child))
            return true;
        windows_.erase(found); // another client's window
    }
    // Errors (a window gone before its damage object was made) and other events.
    return false;
}

std::optional<std::chrono::steady_clock::time_point>
FirstPaintWatch::waitForChart(ChildProgram& child, std::chrono::milliseconds timeout)
{
    if (!error_.empty())
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The moment the notice was read, before any question about its window.
            const auto seen = std::chrono::steady_clock::now();
            const bool done = takeEvent(*event, child);
            std::free(event);
            if (done)
                return seen;
        }
        if (xcb_connection_has_error(connection_) != 0) {
            error_ = "the connection to the X server broke";
            return std::nullopt;
        }
        if (child.hasExited()) {
            error_ = "the program " + child.exitDescription() + " before its chart was drawn";
            return std::nullopt;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            error_ = "no window of the program drew the chart's rectangle within "
                + std::to_string(timeout.count()) + " ms";
            return std::nullopt;
        }
        // Short waits, so a program that ends is noticed soon.
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&descriptor, 1, 10);
    }
}
