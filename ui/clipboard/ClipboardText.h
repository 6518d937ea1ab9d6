#pragma once

// The text of the clipboard or of the X selection, read without stopping the window.
//
// On X11 another program holds the data and hands it over when it gets round to it, or
// never when it hangs or dies; Qt's own reading waits in the event loop's stead, up to 5 s
// for each of the several requests one paste makes. Here the request goes out through an
// X connection of its own and the answer is taken up by the event loop whenever it comes,
// 5 s at most for each answer, also when this program holds the data itself. Elsewhere (the
// offscreen platform) the text is read at once.

#include <QClipboard>
#include <QObject>
#include <QString>

#include <functional>

// Calls `done` with the text, or with an empty text when none comes, through `receiver`'s
// event loop or at once; never after `receiver` is gone. A receiver with several reads
// still waiting gets no further one: `done` is not called for it.
void ReadClipboardText(QClipboard::Mode mode, QObject* receiver,
                       std::function<void(const QString&)> done);

// Whether a paste could bring anything, known without asking another program: on X11
// false only when nobody holds the clipboard or the selection.
bool ClipboardMayHaveText(QClipboard::Mode mode);
