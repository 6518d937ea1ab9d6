// Pastes and drops of a great deal of text into the explanatory text box: the text arrives
// whole, as one step to undo, and neither putting it in nor what follows (a repaint, a
// resize, a key typed into it, selecting it all) holds up the window for long. A line of a
// million characters without a space used to take Qt about a minute to lay out each time.

#include "WindowTestSupport.h"

#include "TMemo.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

#include <functional>
#include <memory>

namespace {

enum class Way { Paste, Drop };

QString repeated(const QString& piece, qsizetype length)
{
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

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
};

void TForm1LongPasteTest::longText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Way>("way");

    constexpr qsizetype megabyte = 1 << 20;
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"1 MB in one line of words", repeated(QStringLiteral("shuffle the deck "), megabyte)},
        {"1 MB in one line without a space", repeated(QStringLiteral("abcdefghij"), megabyte)},
        {"1 MB of ideographs in one line", repeated(QStringLiteral("洗牌组。"), megabyte)},
        {"1 MB in one line of mixed scripts",
         repeated(QStringLiteral("deck колода 牌组 مجموعة "), megabyte)},
        {"1 MB in one line, blank lines around",
         QStringLiteral("\n\n") + repeated(QStringLiteral("abcdefghij"), megabyte)
             + QStringLiteral("\n\n")},
        {"4 MB in short lines", repeated(QStringLiteral("shuffle the deck\n"), 4 * megabyte)},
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

QTEST_MAIN(TForm1LongPasteTest)
#include "TForm1LongPasteTest.moc"
