// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The explanatory text as a screen reader edits it: what the reader puts in (its paste, which
// Qt's bridge reads from the clipboard and hands over as an insertion) goes in where it asks,
// as one step to undo, and is refused with the box's message when the box would hold too
// much, as a paste by the keys is; and the text reads as the box holds it.

#include "TMemo.h"

#include "RepeatedText.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTest>
#include <QTextCursor>

namespace {

const QString Start = QStringLiteral("Shuffle the deck.\nThen count.");

QAccessibleInterface* accessible(TMemo& memo)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&memo);
    return iface != nullptr && iface->isValid() ? iface : nullptr;
}

} // namespace

class TMemoAccessibleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readerPutsText_data();
    void readerPutsText();
    void readOnlyTakesNothing();
    void readsAsTheBoxHoldsIt();
};

void TMemoAccessibleTest::readerPutsText_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: refused, with the message

    const QString most = repeated(QStringLiteral("7♠ "), TMemo::MaxArrivedLength - Start.size());
    const QString whole = repeated(QStringLiteral("7♠ "), TMemo::MaxArrivedLength);
    QTest::newRow("a paste at the end")
        << int(Start.size()) << int(Start.size()) << QStringLiteral("Grüße ♠ 7\n")
        << Start + QStringLiteral("Grüße ♠ 7\n");
    QTest::newRow("a paste inside")
        << 4 << 4 << QStringLiteral("ß\n♠") << QStringLiteral("Shufß\n♠fle the deck.\nThen count.");
    QTest::newRow("over a range") << 0 << 7 << QStringLiteral("Cut")
                                  << QStringLiteral("Cut the deck.\nThen count.");
    QTest::newRow("nothing over a range")
        << 17 << int(Start.size()) << QString() << QStringLiteral("Shuffle the deck.");
    QTest::newRow("as much as the box holds") << 0 << 0 << most << most + Start;
    QTest::newRow("the limit over it all") << 0 << int(Start.size()) << whole << whole;
    QTest::newRow("one character too many") << 0 << 0 << most + QLatin1Char('x') << QString();
    QTest::newRow("a megabyte") << 3 << 3 << repeated(QStringLiteral("abcdefghij"), 1 << 20)
                                << QString();
}

void TMemoAccessibleTest::readerPutsText()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    TMemo memo;
    memo.setPlainText(Start);
    memo.show();
    QAccessibleInterface* iface = accessible(memo);
    QVERIFY(iface != nullptr && iface->editableTextInterface() != nullptr);
    if (from == to)
        iface->editableTextInterface()->insertText(from, text);
    else
        iface->editableTextInterface()->replaceText(from, to, text);

    auto* box = memo.findChild<QMessageBox*>();
    if (expected.isEmpty()) {
        QVERIFY(box != nullptr && box->isVisible());
        QVERIFY2(box->text().contains(QLocale().toString(TMemo::MaxArrivedLength)),
                 qPrintable(box->text()));
        QCOMPARE(memo.toPlainText(), Start);
        QVERIFY(!memo.document()->isUndoAvailable());
        return;
    }
    QVERIFY(box == nullptr);
    QCOMPARE(memo.toPlainText(), expected);
    // As a paste: the cursor after what came, and one step takes it back.
    QCOMPARE(memo.textCursor().position(), from + text.size());
    QCOMPARE(iface->textInterface()->cursorPosition(), from + text.size());
    memo.undo();
    QCOMPARE(memo.toPlainText(), Start);
}

void TMemoAccessibleTest::readOnlyTakesNothing()
{
    TMemo memo;
    memo.setPlainText(Start);
    memo.setReadOnly(true);
    QAccessibleInterface* iface = accessible(memo);
    QVERIFY(iface != nullptr);
    QVERIFY(iface->state().readOnly && !iface->state().editable);
    iface->editableTextInterface()->insertText(0, QStringLiteral("x"));
    iface->editableTextInterface()->replaceText(0, 7, QStringLiteral("Cut"));
    iface->editableTextInterface()->deleteText(0, 7);
    QCOMPARE(memo.toPlainText(), Start);
}

void TMemoAccessibleTest::readsAsTheBoxHoldsIt()
{
    TMemo memo;
    memo.setAccessibleName(QStringLiteral("Explanation"));
    memo.setPlainText(Start);
    memo.resize(300, 200);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QAccessibleInterface* iface = accessible(memo);
    QVERIFY(iface != nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text != nullptr);

    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Explanation"));
    QCOMPARE(iface->text(QAccessible::Value), Start);
    QVERIFY(iface->state().editable && iface->state().multiLine);
    QCOMPARE(text->characterCount(), Start.size());
    QCOMPARE(text->text(0, -1), Start);
    QCOMPARE(text->text(8, 22), QStringLiteral("the deck.\nThen"));

    text->setCursorPosition(5);
    QCOMPARE(memo.textCursor().position(), 5);
    text->setSelection(0, 8, 16);
    QCOMPARE(memo.textCursor().selectedText(), QStringLiteral("the deck"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->selectionCount(), 1);
    QCOMPARE(start, 8);
    QCOMPARE(end, 16);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // Each character's box is where the box draws it, on screen: its middle is its offset,
    // on either line.
    for (const int offset : {0, 9, 20}) {
        const QRect box = text->characterRect(offset);
        QVERIFY2(box.width() > 0 && box.height() > 0, qPrintable(QString::number(offset)));
        QCOMPARE(text->offsetAtPoint(box.center() - QPoint(box.width() / 4, 0)), offset);
    }
    QVERIFY(text->characterRect(9).top() < text->characterRect(20).top());
    QCOMPARE(text->offsetAtPoint(memo.mapToGlobal(QPoint(-10, -10))), -1);

    iface->editableTextInterface()->deleteText(0, 8);
    QCOMPARE(memo.toPlainText(), QStringLiteral("the deck.\nThen count."));
}

QTEST_MAIN(TMemoAccessibleTest)
#include "TMemoAccessibleTest.moc"
