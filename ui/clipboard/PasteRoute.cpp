// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PasteRoute.h"

#include "ClipboardText.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

PasteRoute::PasteRoute(QWidget* events, Control control)
    : events_(events)
    , control_(std::move(control))
{
}

bool PasteRoute::handle(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        pasteClipboard();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (control_.editable()) {
            control_.placeSelectionPaste(mouse->position().toPoint());
            paste(QClipboard::Selection, control_.insertion());
        }
        return true;
    }
    case QEvent::DragEnter:
        NoteDragEnter(*static_cast<QDragEnterEvent*>(event));
        return false;
    case QEvent::Drop: {
        auto* dropped = static_cast<QDropEvent*>(event);
        if (dropped->source() == events_)
            return false;
        drop(*dropped);
        return true;
    }
    default:
        return false;
    }
}

void PasteRoute::pasteClipboard()
{
    if (control_.editable())
        paste(QClipboard::Clipboard, control_.insertion());
}

void PasteRoute::paste(QClipboard::Mode mode, Insert insert)
{
    ReadClipboardText(mode, events_,
                      [insert = std::move(insert)](const std::optional<QString>& text) {
                          if (text)
                              insert(*text);
                      });
}

void PasteRoute::drop(QDropEvent& drop)
{
    // Whatever the drop, Qt's own handling is not left to read it: that waits for the source.
    if (!control_.editable() || !drop.mimeData()->hasText()) {
        drop.ignore();
        return;
    }
    // Another program's text is read after the drop has ended: a move would let the source
    // delete it first.
    if (drop.source() == nullptr) {
        drop.setDropAction(Qt::CopyAction);
        drop.accept();
    } else {
        drop.acceptProposedAction();
    }
    Insert insert = control_.insertionAt(drop.position().toPoint());
    // The drag's mark of where the text would go is taken away, as the control's own drop
    // handling does.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(events_, &leave);
    ReadDroppedText(drop, events_,
                    [insert = std::move(insert)](const std::optional<QString>& text) {
                        if (text)
                            insert(*text);
                    });
}
