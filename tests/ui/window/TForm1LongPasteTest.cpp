// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Pastes and drops of a great deal of text into the explanatory text box: up to the box's
// limit the text arrives whole, as one step to undo, and neither putting it in nor what
// follows (a repaint, a resize, a key typed into it, selecting it all) holds up the window
// for long; past it, the box is left as it was and a message says why. A line of a million
// characters without a space used to take Qt about a minute to lay out each time.

#include "WindowTestSupport.h"

#include "TMemo.h"

#include "RepeatedText.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

#include <functional>
#include <memory>

namespace {

enum class Way { Paste, Drop };

// Far more than any step takes now, far less than one took with the long line (40 s and more).
constexpr qint64 LongestStepMs = 5000;

qint64 millisecondsFor(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.elapsed();
}

// Where a drop lands: in the middle of the box.
QPoint dropPoint(const TMemo* memo)
{
    return memo->viewport()->rect().center();
}

void drop(TMemo* memo, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint inside = dropPoint(memo);
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &enter);
    QDropEvent dropped(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &dropped);
}

} // namespace

class TForm1LongPasteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longText_data();
    void longText();
    void tooLongTextRefused_data();
    void tooLongTextRefused();
};

void TForm1LongPasteTest::longText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Way>("way");

    // As much as the box takes beside the window's own explanatory text.
    constexpr qsizetype most = TMemo::MaxArrivedLength - 4096;
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"most in one line of words", repeated(QStringLiteral("shuffle the deck "), most)},
        {"most in one line without a space", repeated(QStringLiteral("abcdefghij"), most)},
        {"most of ideographs in one line", repeated(QStringLiteral("洗牌组。"), most)},
        {"most in one line of mixed scripts",
         repeated(QStringLiteral("deck колода 牌组 مجموعة "), most)},
        {"most in one line, blank lines around",
         QStringLiteral("\n\n") + repeated(QStringLiteral("abcdefghij"), most - 4)
             + QStringLiteral("\n\n")},
        {"most in short lines", repeated(QStringLiteral("shuffle the deck\n"), most)},
    };
    for (const auto& text : texts) {
        QTest::addRow("%s, pasted", text.name) << text.text << Way::Paste;
        QTest::addRow("%s, dropped", text.name) << text.text << Way::Drop;
    }
}

void TForm1LongPasteTest::longText()
{
    QFETCH(QString, text);
    QFETCH(Way, way);

    OpenWindow window;
    TMemo* memo = window->Memo1;
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    const QString before = memo->toPlainText();
    const int at = way == Way::Paste ? int(before.size())
                                     : memo->cursorForPosition(dropPoint(memo)).position();
    QString expected = before;
    expected.insert(at, text);
    if (way == Way::Paste)
        QGuiApplication::clipboard()->setText(text);

    const qint64 insertion = millisecondsFor([&] {
        if (way == Way::Paste)
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        else
            drop(memo, text);
        // On X11 a paste's text comes through the X server a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(memo->document()->characterCount() >= expected.size(), 60000);
    });
    QCOMPARE_LT(insertion, LongestStepMs);
    QCOMPARE(memo->toPlainText(), expected);

    QCOMPARE_LT(millisecondsFor([&] { memo->repaint(); }), LongestStepMs);
    QCOMPARE_LT(millisecondsFor([&] {
                    memo->resize(memo->width() + 40, memo->height());
                    memo->repaint();
                }),
                LongestStepMs);
    QCOMPARE_LT(millisecondsFor([&] {
                    QTest::keyClick(memo, Qt::Key_X);
                    memo->repaint();
                }),
                LongestStepMs);
    expected.insert(at + text.size(), QLatin1Char('x'));
    QCOMPARE(memo->toPlainText(), expected);
    QCOMPARE_LT(millisecondsFor([&] {
                    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
                    memo->repaint();
                }),
                LongestStepMs);

    // The key and the paste are one step each to undo.
    memo->undo();
    memo->undo();
    QCOMPARE(memo->toPlainText(), before);
    QGuiApplication::clipboard()->clear();
}

void TForm1LongPasteTest::tooLongTextRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("selectAll");

    const QString megabyte = repeated(QStringLiteral("abcdefghij"), 1 << 20);
    const QString justOver = repeated(QStringLiteral("shuffle the deck "), TMemo::MaxArrivedLength);
    QTest::addRow("1 MB pasted") << megabyte << Way::Paste << false;
    QTest::addRow("1 MB dropped") << megabyte << Way::Drop << false;
    QTest::addRow("10 MB in short lines pasted")
        << repeated(QStringLiteral("shuffle the deck\n"), 10 << 20) << Way::Paste << false;
    QTest::addRow("the limit beside the text pasted") << justOver << Way::Paste << false;
    // Replacing the whole text, exactly the limit fits.
    QTest::addRow("the limit over a selection of it all") << justOver << Way::Paste << true;
}

void TForm1LongPasteTest::tooLongTextRefused()
{
    QFETCH(QString, text);
    QFETCH(Way, way);
    QFETCH(bool, selectAll);

    OpenWindow window;
    TMemo* memo = window->Memo1;
    memo->setFocus();
    if (selectAll)
        memo->selectAll();
    const QString before = memo->toPlainText();
    if (way == Way::Paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    } else {
        drop(memo, text);
    }

    if (selectAll) {
        QTRY_COMPARE_WITH_TIMEOUT(memo->toPlainText(), text, 20000);
        QVERIFY(memo->findChild<QMessageBox*>() == nullptr);
    } else {
        QMessageBox* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = memo->findChild<QMessageBox*>()) != nullptr, 20000);
        const QLocale locale;
        QVERIFY2(box->text().contains(locale.toString(text.size()))
                     && box->text().contains(locale.toString(TMemo::MaxArrivedLength)),
                 qPrintable(box->text()));
        QVERIFY(box->isVisible());
        QCOMPARE(memo->toPlainText(), before);
        // The box waits for no answer: the window goes on, and typing still goes in.
        box->close();
        QTest::keyClick(memo, Qt::Key_X);
        QCOMPARE(memo->toPlainText().size(), before.size() + 1);
    }
    QGuiApplication::clipboard()->clear();
}

QTEST_MAIN(TForm1LongPasteTest)
#include "TForm1LongPasteTest.moc"
