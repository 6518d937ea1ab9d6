// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The text box's layout of long paragraphs against Qt's own: the same lines, in the same
// places, and the same pixels, for paragraphs long enough to be laid out by LongBlockLayout
// and short enough for Qt's own layout to finish quickly.

#include "LongBlockLayout.h"
#include "TMemo.h"

#include "RepeatedText.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <memory>

namespace {

enum class Box { Qt, LongBlockLayout, Memo };

// A text box as the window sets its own up: a QPlainTextEdit with Qt's layout or with
// LongBlockLayout, or the window's TMemo.
std::unique_ptr<QPlainTextEdit> textBox(Box kind, int width)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    std::unique_ptr<QPlainTextEdit> box;
    if (kind == Box::Memo) {
        QWidget parent; // the window gives the box its font as its parent
        parent.setFont(font);
        box.reset(new TMemo(&parent));
        box->setParent(nullptr);
    } else {
        box = std::make_unique<QPlainTextEdit>();
    }
    box->setFont(font);
    if (kind == Box::LongBlockLayout) {
        auto* text = new QTextDocument(box.get());
        auto* layout = new LongBlockLayout(text);
        layout->setPaintDevice(box->viewport());
        text->setDocumentLayout(layout);
        text->setDefaultFont(box->font());
        box->setDocument(text);
    }
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->document()->setDocumentMargin(2);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 221));
    box->setPalette(palette);
    box->resize(width, 265);
    box->show();
    return box;
}

struct Line {
    int start;
    int length;
    QPointF position;
    qreal width;
    bool operator==(const Line&) const = default;
};

QList<Line> linesOf(const QPlainTextEdit& box)
{
    QList<Line> lines;
    auto* layout = box.document()->documentLayout();
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out
        const QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.append({block.position() + line.textStart(), line.textLength(), line.position(),
                          line.naturalTextWidth()});
        }
    }
    return lines;
}

char* toString(const Line& line)
{
    return qstrdup(QStringLiteral("line at %1, %2 characters, at (%3, %4), %5 wide")
                       .arg(line.start)
                       .arg(line.length)
                       .arg(line.position.x())
                       .arg(line.position.y())
                       .arg(line.width)
                       .toUtf8()
                       .constData());
}

} // namespace

class LongBlockLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameLinesAsQt_data();
    void sameLinesAsQt();
    void longRunLaidOutInTime();
    void memoPaintsAsQt();
};

void LongBlockLayoutTest::sameLinesAsQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    constexpr qsizetype length = 3 * LongBlockLayout::LongestQtBlock;
    const QString longWord = repeated(QStringLiteral("abcdefghij"), length);
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"words", repeated(QStringLiteral("Shuffle the deck of cards once more. "), length)},
        {"one word", longWord},
        {"a long word between short ones",
         QStringLiteral("one two three ") + longWord + QStringLiteral(" four five")},
        {"long words one after another",
         repeated(longWord.left(700) + QStringLiteral(" "), length)},
        {"no-break spaces", repeated(QStringLiteral("ab\u00a0"), length)},
        {"hyphens", repeated(QStringLiteral("ab-"), length)},
        {"tabs", repeated(QStringLiteral("ab\tcd"), length)},
        {"combining accents", repeated(QStringLiteral("e\u0301"), length)},
        {"ideographs and their full stops", repeated(QStringLiteral("牌组洗牌。"), length)},
        {"mixed scripts, right to left among them",
         repeated(QStringLiteral("deck колода 牌组 مجموعة "), length)},
        {"right to left without spaces", repeated(QStringLiteral("مجموعة"), length)},
        {"playing card symbols", repeated(QStringLiteral("\U0001F0A1\U0001F0B1"), length)},
        // Longer than the look-ahead without a place to break, but no wider than a line.
        {"a run of word joiners",
         repeated(QStringLiteral("ab ") + QString(300, QChar(0x2060)) + QStringLiteral("c "),
                  length)},
        {"several paragraphs", repeated(longWord.left(5000) + QStringLiteral("\nshort\n"), length)},
    };
    for (const auto& text : texts)
        for (const int width : {193, 61, 600})
            QTest::addRow("%s, %d px", text.name, width) << text.text << width;
}

void LongBlockLayoutTest::sameLinesAsQt()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    const auto qt = textBox(Box::Qt, width);
    const auto box = textBox(Box::LongBlockLayout, width);
    qt->setPlainText(text);
    box->setPlainText(text);
    QCOMPARE(linesOf(*box), linesOf(*qt));
    QCOMPARE(box->grab().toImage(), qt->grab().toImage());

    // Typed into: the paragraph is laid out again, as Qt would.
    for (QPlainTextEdit* edit : {qt.get(), box.get()}) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(int(text.size() / 2));
        cursor.insertText(QStringLiteral("x"));
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
    }
    QCOMPARE(linesOf(*box), linesOf(*qt));
    QCOMPARE(box->grab().toImage(), qt->grab().toImage());

    // And narrowed.
    qt->resize(width - 20, qt->height());
    box->resize(width - 20, box->height());
    QCOMPARE(linesOf(*box), linesOf(*qt));
}

// A paragraph of a million characters without a space took Qt about a minute to lay out,
// all the time the window was not answering; the time now grows with the length.
void LongBlockLayoutTest::longRunLaidOutInTime()
{
    const auto box = textBox(Box::LongBlockLayout, 193);
    QElapsedTimer timer;
    timer.start();
    box->setPlainText(repeated(QStringLiteral("abcdefghij"), 1 << 20));
    box->moveCursor(QTextCursor::End);
    box->ensureCursorVisible();
    box->repaint();
    QCOMPARE_LT(timer.elapsed(), 5000);
    QVERIFY(box->document()->lineCount() > 10000);
}

// The window's box, with a document of its own, shows ordinary text with the pixels Qt's
// own box shows, a line too long for it wrapped at a space.
void LongBlockLayoutTest::memoPaintsAsQt()
{
    const QString text = QStringLiteral("Comparison of existing shuffle method\n"
                                        "with a method which is, in theory, more\n\n"
                                        "New shuffle: Swap each card only with positions not "
                                        "yet swapped, and a word too long for a line: "
                                        "abcdefghijklmnopqrstuvwxyzabcdefghijklmnop.\n");
    const auto qt = textBox(Box::Qt, 193);
    const auto memo = textBox(Box::Memo, 193);
    qt->setPlainText(text);
    memo->setPlainText(text);
    QCOMPARE(linesOf(*memo), linesOf(*qt));
    QVERIFY(linesOf(*qt).size() > text.count(QLatin1Char('\n')) + 2);
    QCOMPARE(memo->grab().toImage(), qt->grab().toImage());
}

QTEST_MAIN(LongBlockLayoutTest)
#include "LongBlockLayoutTest.moc"
