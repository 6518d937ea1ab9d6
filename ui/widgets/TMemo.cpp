#include "TMemo.h"

#include "ClipboardText.h"
#include "EditMenu.h"
#include "LongBlockLayout.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // A document of its own with the layout of long paragraphs, set up as QPlainTextEdit
    // sets up the one it makes: the box's font, measured on its viewport.
    auto* text = new QTextDocument(this);
    auto* layout = new LongBlockLayout(text);
    layout->setPaintDevice(viewport());
    text->setDocumentLayout(layout);
    text->setDefaultFont(font());
    setDocument(text);
}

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
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where it was released, as Qt's text box does.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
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
        [this] { pasteFrom(QClipboard::Clipboard); },
        [this] { textCursor().removeSelectedText(); },
        [this] { selectAll(); },
    };
    CreateEditMenu(this, state, actions)->popup(event->globalPos());
}

void TMemo::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    ReadClipboardText(mode, this, [this](const QString& text) {
        if (text.isEmpty())
            return;
        insertArrivedText(text);
    });
}

void TMemo::insertArrivedText(const QString& text)
{
    insertPlainText(text);
    ensureCursorVisible();
}
