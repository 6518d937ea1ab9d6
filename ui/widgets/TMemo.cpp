// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TMemo.h"

#include "EditMenu.h"
#include "LongBlockLayout.h"
#include "PasteRoute.h"
#include "TMemoAccessible.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    TMemoAccessible::install();
    // A document of its own with the layout of long paragraphs, set up as QPlainTextEdit
    // sets up the one it makes: the box's font, measured on its viewport.
    auto* text = new QTextDocument(this);
    auto* layout = new LongBlockLayout(text);
    layout->setPaintDevice(viewport());
    text->setDocumentLayout(layout);
    text->setDefaultFont(font());
    setDocument(text);
    pastes_ = std::make_unique<PasteRoute>(
        viewport(),
        PasteRoute::Control{
            [this] { return !isReadOnly(); },
            [this] {
                return [this](const QString& text) {
                    if (!text.isEmpty())
                        insertArrivedText(text);
                };
            },
            // The middle button pastes the selection where it was released, as Qt's text
            // box does.
            [this](QPoint at) { setTextCursor(cursorForPosition(at)); },
            [this](QPoint at) { return insertionAt(at); },
        });
}

TMemo::~TMemo() = default;

bool TMemo::canInsertFromMimeData(const QMimeData* source) const
{
    return source != nullptr && source->hasText();
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->hasText())
        return;
    insertArrivedText(source->text());
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (pastes_->handle(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::mouseReleaseEvent(QMouseEvent* event)
{
    if (pastes_->handle(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

void TMemo::dragEnterEvent(QDragEnterEvent* event)
{
    pastes_->handle(event);
    QPlainTextEdit::dragEnterEvent(event);
}

void TMemo::dropEvent(QDropEvent* event)
{
    if (!pastes_->handle(event))
        QPlainTextEdit::dropEvent(event);
}

void TMemo::contextMenuEvent(QContextMenuEvent* event)
{
    const EditMenuState state{isReadOnly(), document()->isUndoAvailable(),
                              document()->isRedoAvailable(), textCursor().hasSelection(),
                              !document()->isEmpty()};
    const EditMenuActions actions{
        [this] { undo(); },
        [this] { redo(); },
        [this] { cut(); },
        [this] { copy(); },
        [this] { pastes_->pasteClipboard(); },
        [this] { textCursor().removeSelectedText(); },
        [this] { selectAll(); },
    };
    CreateEditMenu(this, state, actions)->popup(event->globalPos());
}

std::function<void(const QString&)> TMemo::insertionAt(QPoint at)
{
    // A cursor of its own moves along with edits made before the text comes.
    return [this, there = cursorForPosition(at)](const QString& text) {
        if (text.isEmpty())
            return;
        if (!there.isNull())
            setTextCursor(there);
        insertArrivedText(text);
    };
}

void TMemo::putReaderText(const QTextCursor& range, const QString& text)
{
    if (text.isEmpty()) {
        // Nothing put over a range is the range deleted; a paste of nothing changes nothing.
        QTextCursor cursor(range);
        cursor.removeSelectedText();
        setTextCursor(cursor);
        return;
    }
    setTextCursor(range);
    insertArrivedText(text);
}

void TMemo::insertArrivedText(const QString& text)
{
    // The document counts one character more than its text holds: the last paragraph's end.
    const qsizetype kept = document()->characterCount() - 1 - textCursor().selectedText().size();
    if (text.size() > MaxArrivedLength - kept) {
        refuseArrivedText(text.size());
        return;
    }
    insertPlainText(text);
    ensureCursorVisible();
}

void TMemo::refuseArrivedText(qsizetype length)
{
    // Told in a box that waits for no answer, so that a run goes on behind it.
    const QLocale locale;
    auto* box = new QMessageBox(
        QMessageBox::Warning, window()->windowTitle(),
        tr("The text was not put in the explanatory text: it has %1 characters, and the "
           "explanatory text holds at most %2.")
            .arg(locale.toString(length), locale.toString(MaxArrivedLength)),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
