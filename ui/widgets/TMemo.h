#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

// The explanatory text box: plain text the user may edit. Pastes and drops take only the
// text of what arrives. Qt 6.4's own handling reads the first data format unchecked, and
// an X session in which nobody owns the clipboard or the selection offers none.
// Pastes and the context menu never wait for another program's clipboard: the text is
// put in when it comes (clipboard/ClipboardText.h). Its document is laid out by
// LongBlockLayout, so that a paragraph of millions of characters takes no longer to lay
// out than the same text in short lines.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    // Puts pasted or dropped text in at the cursor, as one step to undo, and shows the
    // cursor after it.
    void insertArrivedText(const QString& text);
};
