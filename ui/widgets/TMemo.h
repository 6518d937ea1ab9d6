// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>
#include <memory>

class PasteRoute;

// The explanatory text box: plain text the user may edit. Pastes and drops take only the
// text of what arrives. Qt 6.4's own handling reads the first data format unchecked, and
// an X session in which nobody owns the clipboard or the selection offers none.
// Pastes, drops from other programs and the context menu never wait for another program:
// the text is put in when it comes, a drop's where it was dropped (clipboard/PasteRoute.h).
// A screen reader edits it through TMemoAccessible, its pastes taken as the box's own.
// Its document is laid out by LongBlockLayout, so that a paragraph of millions of
// characters takes no longer to lay out than the same text in short lines.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    // The most characters the box holds after a paste or a drop. Qt lays out and shapes a
    // paragraph whole, in time that grows with its length: at this size no shape of text
    // (one line of mixed scripts being the slowest) holds up a paste, a repaint, a resize
    // or a key typed into it for more than about a quarter of a second. A paste or a drop
    // that would bring the box past it is refused, with a message that says so.
    static constexpr qsizetype MaxArrivedLength = 262144;

    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    // Text a screen reader puts in over `range` (empty: at its position), its paste among
    // them: in as a paste there, with the cursor after it, or refused as a paste is.
    void putReaderText(const QTextCursor& range, const QString& text);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What puts a drop's text in where it was dropped, once it has come.
    std::function<void(const QString&)> insertionAt(QPoint at);
    // Every text that comes into the box goes in here, at the cursor, as one step to undo,
    // and the cursor is shown after it.
    void insertArrivedText(const QString& text);
    void refuseArrivedText(qsizetype length);

    std::unique_ptr<PasteRoute> pastes_;
};
