// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ClipboardText.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>

#if CARDSHUFFLE_CLIPBOARD_XCB
#include "DropTime.h"
#include "SelectionTransfer.h"
#endif

namespace {

#if CARDSHUFFLE_CLIPBOARD_XCB
// Enough for a paste key held down; each read holds an X connection open.
constexpr qsizetype MaxWaitingReads = 4;
#endif

bool readsThroughX()
{
#if CARDSHUFFLE_CLIPBOARD_XCB
    return QGuiApplication::platformName() == QLatin1String("xcb");
#else
    return false;
#endif
}

std::optional<QString> textOf(const QMimeData* data)
{
    if (data == nullptr || !data->hasText())
        return std::nullopt;
    return data->text();
}

#if CARDSHUFFLE_CLIPBOARD_XCB
void readSelection(const char* selectionName, std::uint32_t time, QObject* receiver,
                   TextArrived done)
{
    if (receiver->findChildren<SelectionTransfer*>(Qt::FindDirectChildrenOnly).size()
        >= MaxWaitingReads)
        return;
    // A child of the receiver: gone with it, and with it any late answer.
    new SelectionTransfer(selectionName, time, receiver, std::move(done));
}
#endif

} // namespace

void ReadClipboardText(QClipboard::Mode mode, QObject* receiver, TextArrived done)
{
    // Even the data this program holds itself is asked for through the X server: Qt may
    // still believe it holds the clipboard when another program has just taken it, and
    // then its own read waits for that program.
    if (!readsThroughX()) {
        done(textOf(QGuiApplication::clipboard()->mimeData(mode)));
        return;
    }
#if CARDSHUFFLE_CLIPBOARD_XCB
    readSelection(mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD", 0, receiver,
                  std::move(done));
#else
    Q_UNUSED(receiver);
#endif
}

void ReadDroppedText(const QDropEvent& drop, QObject* receiver, TextArrived done)
{
    // Only asking for the data, and not the list of its formats that came with the drag,
    // waits for the other program.
    // A drop from this program, or one it made itself without the X server, has its data
    // at hand; only one that came with a drop message from another program is read from it.
#if CARDSHUFFLE_CLIPBOARD_XCB
    const std::optional<std::uint32_t> time = TakeDropTime();
    if (readsThroughX() && drop.source() == nullptr && time) {
        readSelection("XdndSelection", *time, receiver, std::move(done));
        return;
    }
#else
    Q_UNUSED(receiver);
#endif
    done(textOf(drop.mimeData()));
}

void NoteDragEnter(const QDragEnterEvent& enter)
{
#if CARDSHUFFLE_CLIPBOARD_XCB
    if (readsThroughX() && enter.source() == nullptr)
        WatchDropTimes();
#else
    Q_UNUSED(enter);
#endif
}

bool ClipboardMayHaveText(QClipboard::Mode mode)
{
    if (!readsThroughX())
        return !QGuiApplication::clipboard()->text(mode).isEmpty();
#if CARDSHUFFLE_CLIPBOARD_XCB
    return SelectionTransfer::HasOwner(mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD");
#else
    return false;
#endif
}
