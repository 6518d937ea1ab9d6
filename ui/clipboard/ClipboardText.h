// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The text of the clipboard or of the X selection, read without stopping the window.
//
// On X11 another program holds the data and hands it over when it gets round to it, or
// never when it hangs or dies; Qt's own reading waits in the event loop's stead, up to 5 s
// for each of the several requests one paste makes. Here the request goes out through an
// X connection of its own and the answer is taken up by the event loop whenever it comes,
// 5 s at most for each answer (or each piece of a large text), also when this program holds
// the data itself. A drop from another program is read the same way: Qt's own reading of
// it, too, waits. Elsewhere (the offscreen platform) the text is read at once.

#include <QClipboard>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QDragEnterEvent;
class QDropEvent;

// The text that came, or none when the read failed (nobody answered in time, the owner
// went away, it has no text or refused to hand it over): then nothing is to change.
using TextArrived = std::function<void(const std::optional<QString>& text)>;

// Calls `done` with the text through `receiver`'s event loop or at once; never after
// `receiver` is gone. A receiver with several reads still waiting gets no further one:
// `done` is not called for it.
void ReadClipboardText(QClipboard::Mode mode, QObject* receiver, TextArrived done);

// The same for the text of a drop, asked for during the drop event. A drag that started in
// this program brings its data along and is read at once.
void ReadDroppedText(const QDropEvent& drop, QObject* receiver, TextArrived done);

// For every drag entering a control that may take its drop: XDND asks for a drop's data
// with the time of the drop message, which is watched for from then on.
void NoteDragEnter(const QDragEnterEvent& enter);

// Whether a paste could bring anything, known without asking another program: on X11
// false only when nobody holds the clipboard or the selection.
bool ClipboardMayHaveText(QClipboard::Mode mode);
