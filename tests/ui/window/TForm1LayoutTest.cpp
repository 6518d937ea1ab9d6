// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The window as it opens: its controls, texts, settings, keyboard round and resizing.

#include "WindowTestSupport.h"

#include "TChart.h"
#include "TMemo.h"
#include "TSpinEdit.h"
#include "TStaticText.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

namespace {

// The name of the control that holds the keyboard focus (a spin field's editor counts
// as its field).
QString focusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    // The placeholder matches no control's name, so a lost focus shows up as a readable mismatch
    // in the caller's comparison instead of a null dereference here.
    if (focus == nullptr)
        return QStringLiteral("(none)");
    // The parent is asked because the focus may sit on the line edit inside the field, not on the
    // field. Comparing with lineEdit() keeps any other child of a spin field from counting. A
    // focus widget without a parent is fine, as the cast of null gives null.
    if (auto* spin = qobject_cast<TSpinEdit*>(focus->parentWidget());
        spin && spin->lineEdit() == focus)
        return spin->objectName();
    return focus->objectName();
}

// Tries the widget's class step by step. Push buttons and check boxes share the QAbstractButton
// branch. A control of no listed kind gives a null string, which is what the rows for the chart,
// the list and the memo expect.
QString shownText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* spin = qobject_cast<TSpinEdit*>(control))
        return spin->text();
    return {};
}

// Receives the address the credit line asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Addresses in order of arrival. Keeping the whole list lets the test tell no opening, one
    // opening and a double opening apart.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices finds this slot by name at run time, so its name must match the "open"
    // given to setUrlHandler, and it must take a single QUrl. A mismatch would not be caught when
    // compiling.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data fills a table,
// and the slot of the same name without the ending runs once for each row. Every test builds its
// own OpenWindow, so no text, focus or size carries over from one to the next.
class TForm1LayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controls_data();
    void controls();
    void labelsFitTheirText_data();
    void labelsFitTheirText();
    void settings();
    void explanatoryText();
    void fonts();
    void opensCentred();
    void tabRound_data();
    void tabRound();
    void focusOnStartWhenOpened();
    void stopCoversStart();
    void resizeMovesOnlyTheCreditLine_data();
    void resizeMovesOnlyTheCreditLine();
    void creditLineOpensTheAddress();
    void spinFieldsShowTheirWidestNumberWhole_data();
    void spinFieldsShowTheirWidestNumberWhole();
};

// Controls whose whole rectangle is fixed, in the window's client coordinates. The labels that
// take their size from the font have their own table in labelsFitTheirText_data, since only their
// top left corner can be stated in advance.
void TForm1LayoutTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");

    // The name serves twice: as the row's tag in the test output and as the object name to search
    // for. Visibility defaults to true, so only the Stop button's row has to state it.
    const auto row = [](const char* name, const char* kind, QRect geometry, const QString& text,
                        bool visible = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << geometry
                            << text << visible;
    };
    row("VarLbl", "QLabel", {608, 488, 121, 41},
        QStringLiteral("Variance of mean card values in each position from expected"));
    // Stop covers y 392 to 440 and Start, in the next row, y 400 to 424, in the same columns. The
    // overlap is intended: stopCoversStart depends on it.
    row("StopBtn", "QPushButton", {16, 392, 161, 49}, QStringLiteral("Stop"), false);
    row("StartBtn", "QPushButton", {16, 400, 161, 25}, QStringLiteral("Start"));
    row("Chart1", "TChart", {216, 16, 568, 377}, {});
    row("SpinEdit1", "TSpinEdit", {112, 328, 41, 22}, QStringLiteral("50"));
    row("SpinEdit2", "TSpinEdit", {112, 360, 57, 22}, QStringLiteral("500"));
    row("ListBox1", "QListWidget", {312, 416, 241, 97}, {});
    row("ShowVarBox", "QCheckBox", {32, 496, 257, 17},
        QStringLiteral("Display 1st 100  cum. variance values"));
    row("Memo1", "TMemo", {8, 8, 193, 265}, {});
    row("ShowDetailbox", "QCheckBox", {32, 520, 193, 17},
        QStringLiteral("Display 1st 100 results"));
    row("ResetBox", "QCheckBox", {32, 472, 257, 17},
        QStringLiteral("Reset deck after each shuffle"));
    // 546 + 20 = 566 and the width is 792, so the line fills the bottom edge of the window size
    // checked in settings(). A change to one needs the other changed too.
    row("StaticText1", "TStaticText", {0, 546, 792, 20},
        QStringLiteral("Card shuffling experiment \u2014 made by the Card Shuffle developers"));
}

void TForm1LayoutTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visible);

    OpenWindow window;
    // The search stops at direct children, so a widget inside a compound control cannot match, and
    // a control moved into some other container is reported as absent.
    auto* control = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control != nullptr, qPrintable(name));
    // The meta-object names the most derived class that has Q_OBJECT, so this is an exact match: a
    // subclass of QPushButton with its own Q_OBJECT would fail where "QPushButton" is expected.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(shownText(control), text);
    // A child counts as visible only while its window is shown too, so this also depends on the
    // window being open.
    QCOMPARE(control->isVisible(), visible);
    // text() keeps the ampersand that marks an accelerator, although the screen would show it as
    // an underline.
    QVERIFY2(!shownText(control).contains(QLatin1Char('&')), "no accelerators");
}

void TForm1LayoutTest::labelsFitTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");

    QTest::newRow("Countlbl") << "Countlbl" << QPoint(608, 464) << "Nbr. of shuffles";
    QTest::newRow("Label1") << "Label1" << QPoint(56, 328) << "Deck size:";
    QTest::newRow("Label2") << "Label2" << QPoint(8, 360) << "Nbr Shuffles per run:";
    QTest::newRow("MeanLbl") << "MeanLbl" << QPoint(608, 440) << "Mean card value:";
}

void TForm1LayoutTest::labelsFitTheirText()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);

    OpenWindow window;
    auto* label = window->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    QVERIFY(label->isVisible());
    QCOMPARE(label->pos(), topLeft);
    // Sized to the text in the font the system chose: nothing cut, no more than a
    // pixel or two to spare.
    const int textWidth = label->fontMetrics().horizontalAdvance(text);
    // Bounded on both sides: a text 80 pixels wide accepts a label of 80 to 82. The lower bound
    // catches cut text, the upper one a fixed width or extra margins.
    QVERIFY2(label->width() >= textWidth && label->width() <= textWidth + 2,
             qPrintable(QStringLiteral("width %1 for text %2").arg(label->width()).arg(textWidth)));
    // The height of one line in the label's font, so a label that had wrapped to two lines would
    // exceed the bound.
    const int textHeight = label->fontMetrics().height();
    QVERIFY2(
        label->height() >= textHeight && label->height() <= textHeight + 2,
        qPrintable(QStringLiteral("height %1 for text %2").arg(label->height()).arg(textHeight)));
}

void TForm1LayoutTest::settings()
{
    OpenWindow window;
    QCOMPARE(window->windowTitle(), QStringLiteral("Card shuffling experiment"));
    QCOMPARE(window->size(), QSize(792, 566));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    // Equal minimum and maximum sizes would fix the window's size, even with the maximize button
    // present.
    QVERIFY(window->minimumSize() != window->maximumSize());
    QCOMPARE(window->backgroundRole(), QPalette::Button);
    QVERIFY(window->autoFillBackground());
    QCOMPARE(window->Tag, 0);

    QCOMPARE(window->SpinEdit1->MinValue(), 2);
    QCOMPARE(window->SpinEdit1->MaxValue(), 52);
    QCOMPARE(window->SpinEdit1->Increment(), 1);
    QCOMPARE(window->SpinEdit1->Value(), 50);
    QCOMPARE(window->SpinEdit2->MinValue(), 2);
    QCOMPARE(window->SpinEdit2->MaxValue(), 100000);
    QCOMPARE(window->SpinEdit2->Increment(), 1);
    QCOMPARE(window->SpinEdit2->Value(), 500);

    QVERIFY(!window->ShowVarBox->isChecked());
    QVERIFY(!window->ShowDetailbox->isChecked());
    QVERIFY(window->ResetBox->isChecked());
    QCOMPARE(window->ListBox1->count(), 0);
    // With sorting off, entries stay in the order they were added.
    QVERIFY(!window->ListBox1->isSortingEnabled());

    QVERIFY(window->VarLbl->wordWrap());
    QCOMPARE(window->VarLbl->alignment(), Qt::AlignLeft | Qt::AlignTop);

    // A push button with autoDefault set answers Enter while it has the focus. Qt sets it unasked
    // only for buttons inside a QDialog. Stop has to be enabled even though it is hidden, as the
    // two states are independent.
    for (QPushButton* button : {window->StartBtn, window->StopBtn}) {
        QVERIFY2(button->autoDefault(), qPrintable(button->objectName()));
        QVERIFY(button->isEnabled());
    }

    QCOMPARE(window->Series1->Title(), QStringLiteral("Old Shuffle"));
    QCOMPARE(window->Series1->SeriesColor(), QColor(255, 0, 0));
    QCOMPARE(window->Series2->Title(), QStringLiteral("New Shuffle"));
    QCOMPARE(window->Series2->SeriesColor(), QColor(0, 128, 0));
    QCOMPARE(window->Series1->Count(), 0);
    QCOMPARE(window->Series2->Count(), 0);
    QCOMPARE(window->Chart1->leftAxisMinimum(), 0.0);
    // Card values run from 0 to the deck size less 1, so the largest deck of 52 reaches 51 and
    // stays within the axis. The axis goes by the largest deck, not by the 50 the field starts
    // with.
    QCOMPARE(window->Chart1->leftAxisMaximum(), 52.0);
    QCOMPARE(window->Chart1->focusPolicy(), Qt::NoFocus);

    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    QCOMPARE(window->StaticText1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(window->StaticText1->cursor().shape(), Qt::PointingHandCursor);
    // Neither this line nor the chart takes the focus, which is why both are absent from the lists
    // in tabRound_data.
    QCOMPARE(window->StaticText1->focusPolicy(), Qt::NoFocus);
    // Drawn in blue: the label takes its text colour from the role its background
    // implies, so check the picture rather than one palette entry.
    const QImage credit = window->StaticText1->grab().toImage();
    // Two tallies: clearly blue pixels and dark pixels of another colour. Pale, smoothed edges of
    // the letters fall into neither. Pure blue has a lightness of about 127, so it would not pass
    // for dark ink, while black has 0.
    int blue = 0;
    int otherInk = 0;
    for (int y = 0; y < credit.height(); ++y) {
        for (int x = 0; x < credit.width(); ++x) {
            const QColor pixel = credit.pixelColor(x, y);
            if (pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80)
                ++blue;
            else if (pixel.lightness() < 100)
                ++otherInk;
        }
    }
    // The minimum proves that text was really drawn: an empty picture would also have no other ink
    // and pass the next check alone.
    QVERIFY2(blue > 100, qPrintable(QStringLiteral("%1 blue pixels").arg(blue)));
    QCOMPARE(otherInk, 0);
}

void TForm1LayoutTest::explanatoryText()
{
    // Compared character by character, so the spaces at the ends of lines and the double spaces
    // count. An empty string stands for a blank line.
    const QStringList expected = {
        "Comparison of existing shuffle method ",
        "with a method which is,  in theory, more ",
        "statistically correct.",
        "",
        "Old shuffle: Swap each card with any ",
        "position in the deck.",
        "",
        "New shuffle: Swap each card only with ",
        "positions not yet swapped. ",
        "",
        "Non-scientific result: Definite bias of old ",
        "method toward having too many high ",
        "value cards near the end of the deck ",
        "when each shuffle is with a \"new ",
        "deck\".",
        "",
        "Note: card values here range from 0 to ",
        "Decksize-1.  So mean card value is ",
        "(Decksize-1)/2",
    };

    OpenWindow window;
    QPlainTextEdit* memo = window->Memo1;
    QStringList lines;
    // A block is one line as typed. Lines made by wrapping stay inside their block, so this reads
    // the text independently of the layout, which is checked further down.
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next())
        lines.append(block.text());
    QCOMPARE(lines, expected);

    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 255, 221));
    // No scroll bars: every line must show as typed, without wrapping, inside the box.
    qreal textHeight = 2 * memo->document()->documentMargin();
    // The sum starts with the margin above and below the text and adds the blocks' heights one by
    // one. The layout of a plain text edit gives its document size in lines, not pixels, so that
    // could not be compared with the viewport.
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        QVERIFY2(block.layout()->lineCount() == 1,
                 qPrintable(QStringLiteral("wrapped: ") + block.text()));
        textHeight += memo->document()->documentLayout()->blockBoundingRect(block).height();
    }
    QVERIFY2(
        textHeight <= memo->viewport()->height(),
        qPrintable(
            QStringLiteral("%1 of %2 pixels").arg(textHeight).arg(memo->viewport()->height())));

    // Enter starts a new line in it; Tab leaves it.
    memo->setFocus();
    // At the end of the text, Enter adds an empty block instead of splitting a line: 19 blocks
    // become 20.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->document()->blockCount(), expected.size() + 1);
    // If Tab went in as text, the focus would remain in Memo1. ShowDetailbox is also its successor
    // in tabRound_data.
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(focusedControl(), QStringLiteral("ShowDetailbox"));
}

void TForm1LayoutTest::fonts()
{
    OpenWindow window;
    const QFont font = window->font();
    // This is the family asked for, which need not be installed. value(0) gives an empty string
    // for an empty list, so the comparison fails without an out-of-range access.
    QCOMPARE(font.families().value(0), QStringLiteral("MS Sans Serif"));
    // pixelSize() is -1 for a font set in points, so this also requires a size that does not vary
    // with the screen's resolution.
    QCOMPARE(font.pixelSize(), 11);
    for (QWidget* control : std::initializer_list<QWidget*>{
             window->StartBtn, window->Countlbl, window->Memo1, window->ListBox1, window->ResetBox})
        QCOMPARE(control->font().pixelSize(), 11);

    const QFont credit = window->StaticText1->font();
    QCOMPARE(credit.families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(credit.pixelSize(), 13);
    QVERIFY(credit.underline());
    // QFontInfo describes the font actually matched. Which one that is depends on the machine, so
    // only its existence is checked.
    QVERIFY(!QFontInfo(credit).family().isEmpty());
}

void TForm1LayoutTest::opensCentred()
{
    OpenWindow window;
    const QRect available = window->screen()->availableGeometry();
    const QPoint offset = window->frameGeometry().center() - available.center();
    // The frame's decoration may shift the client area by its own size.
    QVERIFY2(offset.manhattanLength() <= 40,
             qPrintable(QStringLiteral("%1,%2 off centre").arg(offset.x()).arg(offset.y())));
}

void TForm1LayoutTest::tabRound_data()
{
    QTest::addColumn<bool>("stopShown");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("round");

    // The round begins on Start, so Start comes last: reaching it shows that the chain closes
    // after the other controls.
    const QStringList idle = {"SpinEdit1", "SpinEdit2",     "ListBox1", "ShowVarBox",
                              "Memo1",     "ShowDetailbox", "ResetBox", "StartBtn"};
    // Stop joins between the two spin fields. Start keeps its place even though Stop covers it.
    const QStringList running = {"SpinEdit1",     "StopBtn",    "SpinEdit2",
                                 "ListBox1",      "ShowVarBox", "Memo1",
                                 "ShowDetailbox", "ResetBox",   "StartBtn"};

    QTest::newRow("idle") << false << false << idle;
    QTest::newRow("Stop shown") << true << false << running;
    QTest::newRow("idle, backwards")
        << false << true << QStringList{"ResetBox", "ShowDetailbox", "Memo1",     "ShowVarBox",
                                        "ListBox1", "SpinEdit2",     "SpinEdit1", "StartBtn"};
}

void TForm1LayoutTest::tabRound()
{
    QFETCH(bool, stopShown);
    QFETCH(bool, backwards);
    QFETCH(QStringList, round);

    OpenWindow window;
    // Only the button is shown; no run is started, so the focus chain is tested by itself.
    window->StopBtn->setVisible(stopShown);
    window->StartBtn->setFocus();
    QStringList visited;
    for (qsizetype i = 0; i < round.size(); ++i) {
        // The focus widget is fetched anew for each key, because the key before has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        visited.append(focusedControl());
    }
    QCOMPARE(visited, round);
}

void TForm1LayoutTest::focusOnStartWhenOpened()
{
    OpenWindow window;
    // Nothing here sets the focus, so the result comes from opening the window alone.
    QCOMPARE(focusedControl(), QStringLiteral("StartBtn"));
}

void TForm1LayoutTest::stopCoversStart()
{
    OpenWindow window;
    const QPoint startCentre = window->StartBtn->geometry().center();
    // Idle: the Start button takes the click; the margins of the hidden Stop button
    // belong to the window itself.
    QCOMPARE(window->childAt(startCentre), window->StartBtn);
    // Stop's rectangle reaches 8 pixels above Start and 16 below. At x 96, the points y 396 and
    // 432 lie in those two margins. childAt() passes over hidden widgets, so it finds nothing
    // there.
    QCOMPARE(window->childAt(QPoint(96, 396)), nullptr);
    QCOMPARE(window->childAt(QPoint(96, 432)), nullptr);

    window->StopBtn->show();
    // Showing a child does not raise it, so this result rests on Stop already being above Start in
    // the stacking order.
    QCOMPARE(window->childAt(startCentre), window->StopBtn);
    QCOMPARE(window->childAt(QPoint(96, 396)), window->StopBtn);
    // With Start wholly inside, no strip of it is left to click while Stop shows.
    QVERIFY(window->StopBtn->geometry().contains(window->StartBtn->geometry()));
}

void TForm1LayoutTest::resizeMovesOnlyTheCreditLine_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wider and taller") << QSize(1000, 700);
    // Smaller than the layout needs: the chart's right edge is at x 783. Controls past the new
    // edge must be cut off, not moved or shrunk.
    QTest::newRow("smaller") << QSize(500, 400);
}

void TForm1LayoutTest::resizeMovesOnlyTheCreditLine()
{
    QFETCH(QSize, size);

    OpenWindow window;
    // Keyed by object name, so the direct children need distinct names: two that shared one would
    // overwrite each other's rectangle.
    QHash<QString, QRect> before;
    for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        before.insert(control->objectName(), control->geometry());

    window->resize(size);
    // The window system may apply a new size later, so this waits for it. Comparing geometries at
    // once could pass simply because nothing had changed yet.
    QTRY_COMPARE(window->size(), size);

    for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == window->StaticText1)
            continue;
        // A child that was not there before yields a null rectangle from value(), so a control
        // added by resizing fails here too.
        QCOMPARE(control->geometry(), before.value(control->objectName()));
    }
    // At 1000 by 700 the line is at y 680 and 1000 wide; at 500 by 400 it is at y 380 and 500
    // wide.
    QCOMPARE(window->StaticText1->geometry(), QRect(0, size.height() - 20, size.width(), 20));
}

void TForm1LayoutTest::creditLineOpensTheAddress()
{
    // The build may point the line elsewhere; by default it opens the shipped page.
    const QString packagerAddress = QStringLiteral(CARDSHUFFLE_MAKER_URL);
    // The handlers stand in for the desktop, so the test starts no browser. A configured address
    // with another scheme, such as ftp, is added below; otherwise its opening would bypass the
    // catcher.
    QStringList schemes{QStringLiteral("file"), QStringLiteral("https"), QStringLiteral("http")};
    if (const QString scheme = QUrl(packagerAddress).scheme();
        !scheme.isEmpty() && !schemes.contains(scheme))
        schemes.append(scheme);
    UrlCatcher catcher;
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");

    OpenWindow window;
    // Pressed elsewhere and released over it: no click.
    QTest::mousePress(window.form.get(), Qt::LeftButton, {}, QPoint(400, 530));
    // Sent straight to the label, which thus gets a release without a press of its own. A label
    // that acted on the release alone would open the address here.
    QTest::mouseRelease(window->StaticText1, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(catcher.opened.size(), 0);

    QTest::mouseClick(window->StaticText1, Qt::LeftButton, {}, QPoint(300, 10));
    // The handlers come off before the checks that follow: a failed check returns at once and
    // would leave them registered for a catcher that lives on this stack.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    // Exactly one opening for one click. This also guards constFirst(), which needs a list that is
    // not empty.
    QCOMPARE(catcher.opened.size(), 1);
    const QUrl address = catcher.opened.constFirst();
    // A configured address only has to arrive unchanged. Its page may be anywhere, so the checks
    // of the shipped page's contents are left out.
    if (!packagerAddress.isEmpty()) {
        QCOMPARE(address, QUrl(packagerAddress));
        return;
    }

    // A page that is there and tells what the experiment is about.
    QVERIFY2(address.isLocalFile(), qPrintable(address.toString()));
    QFile page(address.toLocalFile());
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(address.toLocalFile()));
    const QString text = QString::fromUtf8(page.readAll());
    // The phrases include their markup, so a changed tag in the page fails the test as much as
    // changed wording does.
    for (const QString& expected :
         {QStringLiteral("<title>Card shuffling experiment</title>"),
          QStringLiteral(">What the experiment shows</h2>"),
          QStringLiteral(">Why the naive shuffle is biased</h2>"),
          QStringLiteral(">Reading the chart</h2>"), QStringLiteral(">The variance figures</h2>"),
          QStringLiteral("N<sup>N</sup> equally likely sequences"),
          QStringLiteral("<td>1</td><td>26/27</td><td>28/27</td>")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
}

void TForm1LayoutTest::spinFieldsShowTheirWidestNumberWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focused");
    QTest::newRow("deck size 52") << "SpinEdit1"
                                  << "52" << false;
    QTest::newRow("shuffles 100000") << "SpinEdit2"
                                     << "100000" << false;
    // With the focus and the cursor at the end, the editor needs room for the cursor as well, and
    // scrolls the first digit away if there is too little.
    QTest::newRow("shuffles 100000, typing at its end") << "SpinEdit2"
                                                        << "100000" << true;
}

// The field's largest number shows whole, unscrolled, between the frame and the arrows,
// in the pixels drawn: the ink of its digits spans as wide as the same text drawn on its
// own and stays clear of the edit field's edges.
void TForm1LayoutTest::spinFieldsShowTheirWidestNumberWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, focused);

    OpenWindow window;
    auto* field = window->findChild<TSpinEdit*>(name);
    QVERIFY(field != nullptr);
    // Ties the table to the field's limit: if the limit changes, this fails instead of the test
    // measuring a number that is no longer the widest.
    QCOMPARE(QString::number(field->MaxValue()), text);
    field->setText(text); // leaves the text cursor after the last digit
    if (focused) {
        field->setFocus();
        // The focus may arrive only after pending events have been handled, so it is waited for.
        QTRY_VERIFY(field->lineEdit()->hasFocus());
    }
    QLineEdit* editor = field->lineEdit();
    const QRect edit = editor->geometry();
    // Both rectangles are in the field's coordinates. right() is the last column inside, so the
    // strict comparison means they share none.
    QVERIFY2(edit.right() < field->upButtonRect().left(), "the edit field runs under the arrows");
    // Qt's line edit keeps 2 pixels on either side of the text, and 1 for the cursor.
    const int textWidth = editor->fontMetrics().horizontalAdvance(text);
    // For example, six digits of 6 pixels take 36, and with 5 pixels of margins and cursor need at
    // least 41.
    QVERIFY2(textWidth + 2 * 2 + 1 <= editor->contentsRect().width(),
             qPrintable(QStringLiteral("%1 pixels of text in an edit field of %2")
                            .arg(textWidth)
                            .arg(editor->contentsRect().width())));

    // The ink columns of dark text in an image, left to right.
    const auto ink = [](const QImage& image, const QRect& area) {
        // The bounds start crossed, so an area without ink returns left greater than right. For
        // columns 0 to 38 that is 39 and -1, a width of -39, which the width check at the end
        // rejects.
        int left = area.right() + 1;
        int right = area.left() - 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 110) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };

    QImage alone(edit.size(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&alone);
        painter.setFont(editor->font());
        painter.setPen(Qt::black);
        // The 4 pixels keep the first digit off the image's edge. Only the span of the ink is
        // compared later, so the exact offset does not matter.
        painter.drawText(alone.rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    const auto [aloneLeft, aloneRight] = ink(alone, alone.rect());
    // Makes sure there is a reference: without ink here, the later comparison would be
    // meaningless.
    QVERIFY(aloneRight > aloneLeft);

    // The editor's own pixels, without the text cursor: a blinking cursor may or may not
    // be drawn at the moment of the grab.
    editor->setCursorPosition(focused ? int(text.size()) : 0);
    const QImage drawn = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab has device pixels, while geometries are logical; the ratio converts between them.
    const qreal dpr = drawn.devicePixelRatio();
    // The right and bottom edges are scaled as the start of the next pixel, then reduced by 1.
    // With a ratio of 2, columns 2 to 21 become 4 to 43, 40 pixels for 20. Scaling 21 directly
    // would give 42 and lose the last column.
    const QRect editPixels(
        QPoint(qRound(edit.left() * dpr), qRound(edit.top() * dpr)),
        QPoint(qRound((edit.right() + 1) * dpr) - 1, qRound((edit.bottom() + 1) * dpr) - 1));
    const auto [left, right] = ink(drawn, editPixels);
    const QString where = QStringLiteral("ink %1..%2 in %3..%4, %5 wide alone")
                              .arg(left)
                              .arg(right)
                              .arg(editPixels.left())
                              .arg(editPixels.right())
                              .arg(aloneRight - aloneLeft + 1);
    // Ink in the outermost column would mean a digit touching the edge or cut by it.
    QVERIFY2(left > editPixels.left() && right < editPixels.right(), qPrintable(where));
    // The cursor after the last digit may add its own column of ink.
    const int width = right - left + 1;
    // The reference was drawn without scaling, so its width is brought to the grab's pixels first.
    const int aloneWidth = qRound((aloneRight - aloneLeft + 1) * dpr);
    // With 30 pixels alone, 29 to 32 are accepted, or up to 34 with the focus. The slack covers
    // rounding and smoothing; a missing digit falls well below it.
    QVERIFY2(width >= aloneWidth - 1 && width <= aloneWidth + 2 + (focused ? 2 : 0),
             qPrintable(where));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TForm1LayoutTest)
#include "TForm1LayoutTest.moc"
