#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <memory>

class PasteRoute;

// The explanatory text box: plain text the user may edit. Pastes and drops take only the
// text of what arrives. Qt 6.4's own handling reads the first data format unchecked, and
// an X session in which nobody owns the clipboard or the selection offers none.
// Pastes, drops from other programs and the context menu never wait for another program:
// the text is put in when it comes, a drop's where it was dropped (clipboard/PasteRoute.h).
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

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
    // Every text that comes into the box goes in here, at the cursor.
    void insertArrivedText(const QString& text);

    std::unique_ptr<PasteRoute> pastes_;
};
