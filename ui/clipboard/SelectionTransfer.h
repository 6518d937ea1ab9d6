// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// One read of an X selection's text through an X connection of its own (ClipboardText.h).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

class SelectionTransfer : public QObject {
    Q_OBJECT
public:
    // The text, or none when the read failed: no answer in time, the owner gone, the
    // conversion refused, or an answer that is not text.
    using Done = std::function<void(const std::optional<QString>& text)>;

    // `selectionName` is PRIMARY, CLIPBOARD or XdndSelection; `time` is the X time of the
    // event that asked (a drop's data is asked for with the drop's time), 0 for the
    // server's current time. Deletes itself once `done` has been called.
    SelectionTransfer(const char* selectionName, std::uint32_t time, QObject* parent, Done done);
    ~SelectionTransfer() override;

    SelectionTransfer(const SelectionTransfer&) = delete;
    SelectionTransfer& operator=(const SelectionTransfer&) = delete;

    // Whether the selection has an owner at all; asks the X server only.
    static bool HasOwner(const char* selectionName);

private:
    struct Target {
        std::uint32_t atom;
        bool utf8;
    };

    void request(std::uint32_t target);
    void requestNext();
    void readEvents();
    void take(std::uint32_t property);
    void takePiece();
    void chooseFrom(const std::uint32_t* offered, std::size_t count);
    QString decoded(const QByteArray& bytes) const;
    void finish(const std::optional<QString>& text);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t selection_ = 0;
    std::uint32_t time_ = 0;
    std::uint32_t property_ = 0;
    std::uint32_t incrementalAtom_ = 0;
    std::uint32_t targetsAtom_ = 0;
    std::uint32_t requested_ = 0;
    // The forms of text still to ask for, best first.
    std::vector<Target> targets_;
    std::size_t next_ = 0;
    // Set while the owner hands the text over in pieces (the INCR protocol).
    bool incremental_ = false;
    QByteArray pieces_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer timeout_;
    Done done_;
    bool finished_ = false;
};
