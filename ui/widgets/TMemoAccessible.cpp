// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TMemoAccessible.h"

#include "TMemo.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Exposes a TMemo to assistive technology as editable, multi-line text. The factory builds the
// adapter for TMemo objects and gives null for others. The adapter keeps no copy of the text or
// the selection: its queries read the memo's document and text cursor at the time of the call.
// Offsets count characters from the start of the document, and range() turns a pair of them into a
// cursor that reading, selecting and editing share. Inserted and replacing text goes on to
// TMemo::putReaderText(), while deletion edits the document directly.
QAccessibleInterface* memoFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TMemo"))
        if (auto* memo = qobject_cast<TMemo*>(object))
            return new TMemoAccessible(memo);
    return nullptr;
}

} // namespace

TMemoAccessible::TMemoAccessible(TMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText)
{
}

void TMemoAccessible::install()
{
    // Each TMemo constructor calls this, so the static's one-time initialisation keeps the factory
    // from being registered again for every box.
    static const bool installed = [] {
        QAccessible::installFactory(memoFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TMemo* TMemoAccessible::memo() const
{
    // The cast holds because the constructor accepts nothing but a TMemo.
    return static_cast<TMemo*>(widget());
}

// Limits both offsets to the text, and takes a negative end as the text's end. With 10 characters,
// (4, -1) spans 4 to 10 and (8, 30) spans 8 to 10. The anchor stays at the start offset, so (5, 2)
// gives a backward selection, which selection() reports as 2 to 5.
QTextCursor TMemoAccessible::range(int startOffset, int endOffset) const
{
    const int count = characterCount();
    QTextCursor cursor(memo()->document());
    cursor.setPosition(std::clamp(startOffset, 0, count));
    cursor.setPosition(endOffset < 0 ? count : std::clamp(endOffset, 0, count),
                       QTextCursor::KeepAnchor);
    return cursor;
}

void* TMemoAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a bare void*, so the cast to the exact interface must happen here, where the
    // compiler can still adjust the pointer to that base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TMemoAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.readOnly = memo()->isReadOnly();
    state.editable = !state.readOnly;
    return state;
}

QString TMemoAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return memo()->toPlainText();
    return QAccessibleWidget::text(type);
}

void TMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = memo()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int TMemoAccessible::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void TMemoAccessible::addSelection(int startOffset, int endOffset)
{
    // The box has a single selection, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void TMemoAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor() returns a copy, so clearing its selection shows only once it is set back. The
    // caret stays where it was.
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
}

void TMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        memo()->setTextCursor(range(startOffset, endOffset));
}

int TMemoAccessible::cursorPosition() const
{
    return memo()->textCursor().position();
}

void TMemoAccessible::setCursorPosition(int position)
{
    memo()->setTextCursor(range(position, position));
}

QString TMemoAccessible::text(int startOffset, int endOffset) const
{
    // Paragraph ends read as the line ends they are in the plain text.
    return range(startOffset, endOffset)
        .selectedText()
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

int TMemoAccessible::characterCount() const
{
    // The document counts the last paragraph's end too.
    return memo()->document()->characterCount() - 1;
}

QRect TMemoAccessible::characterRect(int offset) const
{
    // The offset just past the last character has no character, so it gets an empty rectangle, as
    // does every offset in an empty text.
    if (offset < 0 || offset >= characterCount())
        return {};
    const QTextCursor at = range(offset, offset);
    const QRect caret = memo()->cursorRect(at);
    const QChar character = memo()->document()->characterAt(offset);
    const int width = character == QChar::ParagraphSeparator
        ? 0
        : QFontMetrics(memo()->font()).horizontalAdvance(character);
    const QPoint topLeft = memo()->viewport()->mapToGlobal(caret.topLeft());
    return {topLeft, QSize(width, caret.height())};
}

int TMemoAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inViewport = memo()->viewport()->mapFromGlobal(point);
    // cursorForPosition() finds a nearest position even for a point outside, so such points have
    // to be turned away first.
    if (!memo()->viewport()->rect().contains(inViewport))
        return -1;
    return memo()->cursorForPosition(inViewport).position();
}

void TMemoAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The cursor goes to the substring's start, which the box then shows.
    Q_UNUSED(endIndex);
    setCursorPosition(startIndex);
    memo()->ensureCursorVisible();
}

QString TMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // Plain text: one run of no attributes over the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TMemoAccessible::deleteText(int startOffset, int endOffset)
{
    // A text cursor edits the document whatever the widget's read-only flag says, so the flag has
    // to be tested here.
    if (memo()->isReadOnly())
        return;
    range(startOffset, endOffset).removeSelectedText();
}

void TMemoAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void TMemoAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (memo()->isReadOnly())
        return;
    // putReaderText() does not test the read-only flag itself. It deletes the range when the text
    // is empty, and otherwise applies the paste limit, not counting the characters replaced: with
    // 262140 in the box, 14 may replace 10, but 15 are refused and the range stays selected.
    memo()->putReaderText(range(startOffset, endOffset), text);
}
