// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "CoveredArea.h"

#include <xcb/xcb.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

class ChildProgram;

// Where the chart lies inside the program's window, in the window's pixels.
struct ChartRectangle {
    int x = 216;
    int y = 16;
    int width = 568;
    int height = 377;
};

// Watches the X server, on a connection of its own, for the first top-level window whose
// drawing has covered the chart's rectangle: every window created on the root from now
// on gets a DAMAGE object, and its damaged rectangles are gathered.
class FirstPaintWatch {
public:
    explicit FirstPaintWatch(const ChartRectangle& chart);
    ~FirstPaintWatch();

    FirstPaintWatch(const FirstPaintWatch&) = delete;
    FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;

    // Empty when the watch is ready; else why it cannot watch.
    const std::string& error() const { return error_; }

    // When the chart's rectangle of one of the child's windows was covered, as the
    // damage reached this connection; nothing, with error() set, if the child ended or
    // the time ran out first.
    std::optional<std::chrono::steady_clock::time_point>
    waitForChart(ChildProgram& child, std::chrono::milliseconds timeout);

private:
    // A damage notice; true once it completes a window of the child.
    bool takeEvent(const xcb_generic_event_t& event, ChildProgram& child);
    bool ownedBy(xcb_window_t window, const ChildProgram& child);

    ChartRectangle chart_;
    xcb_connection_t* connection_ = nullptr;
    std::uint8_t damageEvent_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    struct Watched {
        std::unique_ptr<CoveredArea> chart;
        std::uint16_t createSequence = 0; // of the request that made its damage object
    };
    std::map<xcb_window_t, Watched> windows_;
    std::string error_;
};
