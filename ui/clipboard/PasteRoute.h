// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// How text comes into a text control from elsewhere, the same for every control: the Paste
// key and the context menu's Paste bring the clipboard, the middle button's release the X
// selection where there is one, and a drop what was dragged. The text is read without
// holding up the window (ClipboardText.h) and put in when it has come; a read that fails
// changes nothing.

#include <QClipboard>
#include <QPoint>
#include <QString>

#include <functional>

class QDropEvent;
class QEvent;
class QWidget;

class PasteRoute {
public:
    // Puts text that has come into the control.
    using Insert = std::function<void(const QString& text)>;

    // What the route asks of the control. Points are in the coordinates of the widget that
    // gets the control's mouse and drop events.
    struct Control {
        // Whether the control takes text now.
        std::function<bool()> editable;
        // What puts a paste's text in at the cursor once it has come; made as it is asked for.
        std::function<Insert()> insertion;
        // Moves the cursor to where the middle button's paste of the selection goes.
        std::function<void(QPoint at)> placeSelectionPaste;
        // What puts a drop's text in where it was dropped, once it has come.
        std::function<Insert(QPoint at)> insertionAt;
    };

    // `events` is the widget that gets the control's mouse and drop events; the reads wait
    // as its children and end with it.
    PasteRoute(QWidget* events, Control control);

    // For the control's event handling: true when the event was the Paste key, the middle
    // button's release or a drop, now taken care of. A drop from the control itself (a move
    // or copy within it) is left to the control; so is every other event.
    bool handle(QEvent* event);

    // The context menu's Paste.
    void pasteClipboard();

private:
    void paste(QClipboard::Mode mode, Insert insert);
    void drop(QDropEvent& drop);

    QWidget* events_;
    Control control_;
};
