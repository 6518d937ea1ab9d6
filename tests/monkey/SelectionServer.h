// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Hands a text to the programs that ask for a selection the way a test wants it answered:
// at once, late, never, by dying at the request, in pieces (the INCR protocol), or by
// starting in pieces and sending none.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Answer { Now, Late, Never, Die, Pieces, NoPieces };

std::optional<Answer> ParseAnswer(std::string_view name);

class SelectionServer {
public:
    using Clock = std::chrono::steady_clock;

    SelectionServer(xcb_connection_t* connection, std::string text, Answer answer,
                    std::size_t pieceBytes, std::chrono::milliseconds lateBy);

    // Only requests made with this time are answered, as a drag source that keeps the
    // data of several drops tells them apart; others are refused.
    void requireTime(xcb_timestamp_t time) { requiredTime_ = time; }

    // Takes the selection requests and the requestors' property changes among the events.
    void handle(const xcb_generic_event_t& event);
    // Sends the late answers that are due; returns when the next one is.
    std::optional<Clock::time_point> sendDue();

    // Whether the whole text has been handed over once.
    bool handedOver() const { return handedOver_; }

private:
    struct Transfer {
        xcb_window_t requestor;
        xcb_atom_t property;
        xcb_atom_t target;
        std::size_t sent = 0;
    };
    struct Held {
        Clock::time_point due;
        xcb_selection_request_event_t request;
    };

    void answer(const xcb_selection_request_event_t& request);
    bool isText(xcb_atom_t target) const;
    void sendPiece();

    xcb_connection_t* connection_;
    std::string text_;
    Answer answer_;
    std::size_t pieceBytes_;
    std::chrono::milliseconds lateBy_;
    xcb_atom_t targets_, incremental_, utf8_, plainUtf8_, plain_;
    std::optional<xcb_timestamp_t> requiredTime_;
    std::optional<Transfer> transfer_;
    std::vector<Held> held_;
    bool handedOver_ = false;
};
