// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Pastes and drops into every control that takes them: the explanatory text and both
// numeric fields. Clipboard data with no formats at all is what an X session hands out
// when nobody owns the clipboard or the selection; it must paste nothing.

#include "WindowTestSupport.h"

#include "TMemo.h"
#include "TSpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <functional>
#include <memory>

namespace {

enum class Content { NoFormats, ImageOnly, Text };
enum class Way { CtrlV, ShiftInsert, MenuPaste };

QMimeData* clipboardData(Content content)
{
    auto* data = new QMimeData;
    if (content == Content::ImageOnly)
        data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    if (content == Content::Text)
        data->setText(QStringLiteral("42"));
    return data;
}

// The text control and the text it holds, for each control that takes a paste.
struct Target {
    QWidget* widget;
    std::function<QString()> text;
    std::function<void()> putCursorAtEnd;
    std::function<std::unique_ptr<QMenu>()> contextMenu;
};

Target target(TForm1& form, const QString& name)
{
    if (name == QLatin1String("Memo1")) {
        TMemo* memo = form.Memo1;
        return {memo, [memo] { return memo->toPlainText(); },
                [memo] { memo->moveCursor(QTextCursor::End); },
                [memo] { return std::unique_ptr<QMenu>(memo->createStandardContextMenu()); }};
    }
    TSpinEdit* field = name == QLatin1String("SpinEdit1") ? form.SpinEdit1 : form.SpinEdit2;
    QLineEdit* editor = field->lineEdit();
    return {editor, [editor] { return editor->text(); }, [editor] { editor->end(false); },
            [editor] { return std::unique_ptr<QMenu>(editor->createStandardContextMenu()); }};
}

QAction* pasteAction(QMenu& menu)
{
    for (QAction* action : menu.actions())
        if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste")))
            return action;
    return nullptr;
}

} // namespace

class TForm1PasteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paste_data();
    void paste();
    void dropOfNothing_data();
    void dropOfNothing();
    void numberArrivingAfterFocusLeft();
};

void TForm1PasteTest::paste_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Content>("content");
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("inserted");

    const struct {
        const char* name;
        Way way;
    } ways[] = {
        {"Ctrl+V", Way::CtrlV}, {"Shift+Insert", Way::ShiftInsert}, {"menu Paste", Way::MenuPaste}};
    const struct {
        const char* name;
        Content content;
        bool inserted;
    } contents[] = {{"no formats", Content::NoFormats, false},
                    {"an image only", Content::ImageOnly, false},
                    {"text", Content::Text, true}};
    for (const char* control : {"Memo1", "SpinEdit1", "SpinEdit2"})
        for (const auto& way : ways)
            for (const auto& content : contents)
                QTest::addRow("%s, %s of %s", control, way.name, content.name)
                    << QString::fromLatin1(control) << content.content << way.way
                    << content.inserted;
}

void TForm1PasteTest::paste()
{
    QFETCH(QString, control);
    QFETCH(Content, content);
    QFETCH(Way, way);
    QFETCH(bool, inserted);

    OpenWindow window;
    const Target into = target(*window, control);
    into.widget->setFocus();
    into.putCursorAtEnd();
    const QString before = into.text();
    QGuiApplication::clipboard()->setMimeData(clipboardData(content));

    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(into.widget, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(into.widget, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::MenuPaste: {
        const std::unique_ptr<QMenu> menu = into.contextMenu();
        QAction* paste = pasteAction(*menu);
        QVERIFY(paste != nullptr);
        // Offered only when there is text to paste, and harmless when triggered anyway.
        QCOMPARE(paste->isEnabled(), inserted);
        paste->trigger();
        break;
    }
    }

    // On X11 the fields and the text box ask for the text through the X server, and it
    // arrives a moment later; whatever is to arrive has arrived within 200 ms.
    const QString expected = inserted ? before + QStringLiteral("42") : before;
    QTRY_COMPARE_WITH_TIMEOUT(into.text(), expected, 2000);
    QTest::qWait(200);
    QCOMPARE(into.text(), expected);
    QGuiApplication::clipboard()->clear();
}

void TForm1PasteTest::dropOfNothing_data()
{
    QTest::addColumn<Content>("content");
    QTest::newRow("no formats") << Content::NoFormats;
    QTest::newRow("an image only") << Content::ImageOnly;
}

// A drag from another program may carry nothing the text box can take.
void TForm1PasteTest::dropOfNothing()
{
    QFETCH(Content, content);
    OpenWindow window;
    TMemo* memo = window->Memo1;
    const QString before = memo->toPlainText();
    const std::unique_ptr<QMimeData> data(clipboardData(content));
    const QPoint inside = memo->viewport()->rect().center();

    QDragEnterEvent enter(inside, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &enter);
    QDropEvent drop(inside, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &drop);

    QCOMPARE(memo->toPlainText(), before);
}

// On X11 a paste's text arrives a moment later, maybe after the focus has gone on to
// Start: it is brought into range as leaving the field would have, so that Start finds no
// number out of range.
void TForm1PasteTest::numberArrivingAfterFocusLeft()
{
    OpenWindow window;
    QLineEdit* deck = window->SpinEdit1->lineEdit();
    deck->setFocus();
    deck->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(deck, Qt::Key_V, Qt::ControlModifier);
    window->StartBtn->setFocus();

    QTRY_COMPARE_WITH_TIMEOUT(deck->text(), QStringLiteral("52"), 2000);
    QTest::qWait(200);
    QCOMPARE(deck->text(), QStringLiteral("52"));
    QGuiApplication::clipboard()->clear();
}

QTEST_MAIN(TForm1PasteTest)
#include "TForm1PasteTest.moc"
