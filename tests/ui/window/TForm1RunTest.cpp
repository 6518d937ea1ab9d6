// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Whole runs through the real window: Start, the passes, Stop, a close, edits made while
// a run lets events run, and the error box of a refused chart maximum.

#include "WindowSystemClose.h"
#include "WindowTestSupport.h"

#include "DecimalSeparator.h"
#include "TChart.h"
#include "TSpinEdit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

// Plays whole runs in a real main window and checks what they leave in its labels, chart, list and
// flags. A run handles events while it works and returns to the click that began it only when it
// is over, so tests act during a run from an EachPass callback and compare results right after
// clickStart. Helpers set up the fields, check the chart lines, answer message boxes and run the
// application's event loop for the tests that close the window. Tag ends at 0 after a run that
// reached its target and at 1 after a stop or a close.
enum class Action { ClickStop, EnterOnStop, TypeTarget, CloseWindow, CheckDetailBox };

// Sets up a run without touching the keyboard focus.
void prepare(TForm1& form, int deckSize, const QString& target, bool reset = true,
             bool detail = false, bool variance = false)
{
    form.SpinEdit1->setValue(deckSize);
    // Set as text because some tests need a target the field's range would not let through as a
    // value, such as "1".
    form.SpinEdit2->setText(target);
    form.ResetBox->setChecked(reset);
    form.ShowDetailbox->setChecked(detail);
    form.ShowVarBox->setChecked(variance);
}

// Returns once the run has ended or the start was refused, so callers need no wait before they
// compare.
void clickStart(TForm1& form)
{
    QTest::mouseClick(form.StartBtn, Qt::LeftButton);
}

// Copies the points in the order of their index, which for a deck line is the order of the
// positions.
QList<double> yValues(TLineSeries* series)
{
    QList<double> values;
    for (int i = 0; i < series->Count(); ++i)
        values.append(series->YValue(i));
    return values;
}

// Each line holds N points at x = 0 .. N-1 with averages of card values 0 .. N-1,
// which themselves average (N-1)/2.
void verifyLine(TLineSeries* series, int deckSize)
{
    // A failed comparison leaves only this helper, not the test that called it; the failure is
    // still recorded, and the caller goes on with its next line.
    QCOMPARE(series->Count(), deckSize);
    double total = 0;
    for (int k = 0; k < deckSize; ++k) {
        QCOMPARE(series->XValue(k), double(k));
        const double y = series->YValue(k);
        QVERIFY2(y >= 0 && y <= deckSize - 1,
                 qPrintable(QStringLiteral("y %1 at %2").arg(y).arg(k)));
        total += y;
    }
    // Each pass only rearranges the same cards, so the sum over all positions stays fixed: for 5
    // cards it is 10, which gives a mean of 2. The tolerance allows for rounding in the divided
    // averages.
    QVERIFY(qAbs(total / deckSize - (deckSize - 1) / 2.0) < 1e-9);
}

// Takes a copy, so sorting leaves the caller's order alone. The values 2, 0, 1 pass; 0, 0, 2 fail
// at index 1. An empty list counts as a permutation. The exact comparison suits averages after a
// single pass, which are whole numbers.
bool isPermutation(QList<double> values)
{
    std::sort(values.begin(), values.end());
    for (qsizetype k = 0; k < values.size(); ++k)
        if (values[k] != double(k))
            return false;
    return true;
}

// Closes the message box that a test provokes, keeping what it showed.
class MessageBoxCatcher : public QObject {
public:
    MessageBoxCatcher()
    {
        // A modal box holds up the code that opened it and runs its own event loop. The timer
        // still fires in that loop, so the catcher must exist before the action that may bring up
        // the box.
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            ++shown;
            // Everything is copied before the box is closed, since the box may be gone as soon as
            // its loop ends.
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->done(QMessageBox::Ok);
        });
        timer_.start();
    }
    // Counts the boxes closed; 0 means none was seen, and the three fields below then keep their
    // initial values. With several boxes they describe the last one.
    int shown = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    QTimer timer_;
};

// Notes whether the window's close event came from the window system.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget& window, bool& spontaneous)
        : spontaneous_(spontaneous)
    {
        // The filter keeps a reference to the caller's flag, so both the flag and the window have
        // to outlive the events being watched.
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            spontaneous_ = event->spontaneous();
        // False passes the event on, so the window still closes as it would without the watcher.
        return false;
    }

private:
    bool& spontaneous_;
};

// Runs the application's event loop as the program entry does, with `kickOff` as its
// first event; gives up with 99 if the loop has not ended after a while.
int runEventLoop(const std::function<void()>& kickOff)
{
    // Queued instead of called directly: a request to quit made before exec() has started would be
    // lost, and the loop would then run until the watchdog ends it.
    QTimer::singleShot(0, kickOff);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // 99 cannot be confused with the 0 of a normal end. The watchdog is a local object, so it is
    // destroyed on return and cannot end a later loop.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    return QCoreApplication::exec();
}

} // namespace

// Lets Action be used as a column type by addColumn and QFETCH. The macro has to stand at global
// scope, which is why it follows the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TForm1RunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void wholeRun_data();
    void wholeRun();
    void firstPassShowsTheShuffledDecks_data();
    void firstPassShowsTheShuffledDecks();
    void decimalSeparator_data();
    void decimalSeparator();
    void runUsesTheLocalesSeparator();
    void eventsDuringRun_data();
    void eventsDuringRun();
    void secondStartDuringRunIsIgnored();
    void closeEndsTheProgram_data();
    void closeEndsTheProgram();
    void keyboardStart_data();
    void keyboardStart();
    void typedDeckSize_data();
    void typedDeckSize();
    void startWithoutFocusChange_data();
    void startWithoutFocusChange();
    void refusedMaximumShowsErrorBox();
};

void TForm1RunTest::initTestCase()
{
    // The error box test expects this name as the title of the box.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Card shuffling experiment"));
}

// Qt Test calls this before every data row of every test. One test switches the default locale to
// German and does not switch it back; without this reset its comma could turn up in texts that
// later tests expect with a point.
void TForm1RunTest::init()
{
    QLocale::setDefault(QLocale::c());
}

void TForm1RunTest::wholeRun_data()
{
    QTest::addColumn<int>("deckSize");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<bool>("variance");
    QTest::addColumn<QString>("meanText");
    QTest::addColumn<int>("detailLines");
    QTest::addColumn<int>("varianceLines");

    // The mean is (N - 1)/2, padded to four characters: 2 cards give " 0.5", hence the two spaces
    // after the colon.
    QTest::newRow("2 cards, 3 passes, no lists")
        << 2 << 3 << true << false << false << "Mean card value:  0.5" << 0 << 0;
    // Runs longer than 100 passes list only the first 100, so 150 passes give 100 lines of each
    // kind, while the 40 passes of the next row give 40.
    QTest::newRow("50 cards, 150 passes, both lists")
        << 50 << 150 << true << true << true << "Mean card value: 24.5" << 100 << 100;
    QTest::newRow("52 cards, 40 passes, details, no reset")
        << 52 << 40 << false << true << false << "Mean card value: 25.5" << 40 << 0;
    QTest::newRow("3 cards, 120 passes, variances")
        << 3 << 120 << true << false << true << "Mean card value:  1.0" << 0 << 100;
}

void TForm1RunTest::wholeRun()
{
    QFETCH(int, deckSize);
    QFETCH(int, target);
    QFETCH(bool, reset);
    QFETCH(bool, detail);
    QFETCH(bool, variance);
    QFETCH(QString, meanText);
    QFETCH(int, detailLines);
    QFETCH(int, varianceLines);

    OpenWindow window;
    prepare(*window, deckSize, QString::number(target), reset, detail, variance);
    // Starts false, so the test also fails if the callback is never reached.
    bool stopCoveredStart = false;
    EachPass watch(*window, [&](int pass) {
        if (pass == 1)
            stopCoveredStart = window->StopBtn->isVisible()
                && window->childAt(window->StartBtn->geometry().center()) == window->StopBtn;
    });
    clickStart(*window);

    // The first group of checks shows that the window is back at rest: Stop is hidden and the
    // topmost child at the centre of Start is Start again, so the next click reaches it.
    QVERIFY(!window->isRunning());
    QVERIFY(stopCoveredStart);
    QVERIFY(window->StopBtn->isHidden());
    QCOMPARE(window->childAt(window->StartBtn->geometry().center()), window->StartBtn);
    QCOMPARE(window->Tag, 0);

    QCOMPARE(window->Countlbl->text(), QStringLiteral("After %1 shuffles").arg(target));
    QCOMPARE(window->MeanLbl->text(), meanText);
    // Both labels keep their fixed places whatever they say, and must be wide enough that the text
    // is not cut off.
    for (QLabel* label : std::initializer_list<QLabel*>{window->Countlbl, window->MeanLbl}) {
        QCOMPARE(label->pos(), label == window->Countlbl ? QPoint(608, 464) : QPoint(608, 440));
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
    static const QRegularExpression varianceText(
        QStringLiteral("^Variance from expected: Old: *\\d+\\.\\d  New: +\\d+\\.\\d$"));
    QVERIFY2(varianceText.match(window->VarLbl->text()).hasMatch(),
             qPrintable(window->VarLbl->text()));
    QCOMPARE(window->VarLbl->size(), QSize(121, 41));

    QCOMPARE(window->Chart1->leftAxisMaximum(), double(deckSize));
    verifyLine(window->Series1, deckSize);
    verifyLine(window->Series2, deckSize);

    // Detail and variance lines of the first 100 passes, a detail line first in each pass.
    QCOMPARE(window->ListBox1->count(), detailLines + varianceLines);
    // Every card number follows its own comma, the first one too. For 3 cards the pattern accepts
    // ",2,0,1" and rejects a line with two or four numbers.
    const QRegularExpression detailLine(QStringLiteral("^(,\\d+){%1}$").arg(deckSize));
    static const QRegularExpression varianceLine(
        QStringLiteral("^ *(\\d+):  Variance: Old: *\\d+\\.\\d  New: +\\d+\\.\\d$"));
    // Lines written by each pass. With both lists it is 2, so row 5 is a variance line (5 % 2 = 1)
    // of pass 5 / 2 + 1 = 3; with variances alone it is 1, and row 5 belongs to pass 6.
    const int perPass = (detailLines > 0 ? 1 : 0) + (varianceLines > 0 ? 1 : 0);
    for (int row = 0; row < window->ListBox1->count(); ++row) {
        const QString line = window->ListBox1->item(row)->text();
        const bool detailRow = detailLines > 0 && row % perPass == 0;
        if (detailRow) {
            QVERIFY2(detailLine.match(line).hasMatch(), qPrintable(line));
        } else {
            const QRegularExpressionMatch match = varianceLine.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            QCOMPARE(match.captured(1).toInt(), row / perPass + 1);
        }
    }
    if (window->ListBox1->count() > 0)
        QCOMPARE(window->ListBox1->visualItemRect(window->ListBox1->item(0)).height(), 13);
    // The list does not scroll to follow its new lines.
    QCOMPARE(window->ListBox1->indexAt(QPoint(2, 2)).row(), window->ListBox1->count() > 0 ? 0 : -1);
}

void TForm1RunTest::firstPassShowsTheShuffledDecks_data()
{
    QTest::addColumn<int>("deckSize");
    QTest::addColumn<QString>("varianceText");

    // After one pass the averages are the decks themselves, so both deviation sums are
    // N(N*N - 1)/12 whatever the draws.
    QTest::newRow("2 cards") << 2 << "Variance from expected: Old:  0.5  New:   0.5";
    // 10 × 99 / 12 = 82.5, and for the row below 52 × 2703 / 12 = 11713. The large value fills its
    // column completely, so no space is left after "Old:".
    QTest::newRow("10 cards") << 10 << "Variance from expected: Old: 82.5  New:  82.5";
    QTest::newRow("52 cards") << 52 << "Variance from expected: Old:11713.0  New: 11713.0";
}

void TForm1RunTest::firstPassShowsTheShuffledDecks()
{
    QFETCH(int, deckSize);
    QFETCH(QString, varianceText);

    OpenWindow window;
    // A target of 1, below the field's range, reads unchanged: exactly one pass.
    prepare(*window, deckSize, QStringLiteral("1"), true, true, false);
    clickStart(*window);

    QCOMPARE(window->Countlbl->text(), QStringLiteral("After 1 shuffles"));
    QCOMPARE(window->VarLbl->text(), varianceText);
    // With one pass behind them the averages must be whole card values, each occurring once.
    QVERIFY(isPermutation(yValues(window->Series1)));
    QVERIFY(isPermutation(yValues(window->Series2)));
    QCOMPARE(window->ListBox1->count(), 1);
    // The detail line has to show the deck of Series1, not that of Series2. The averages are whole
    // here, so converting them to int loses nothing.
    QString expectedDetail;
    for (double y : yValues(window->Series1))
        expectedDetail += QLatin1Char(',') + QString::number(int(y));
    QCOMPARE(window->ListBox1->item(0)->text(), expectedDetail);
}

void TForm1RunTest::decimalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");

    QTest::newRow("C") << QLocale::c() << ".";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
    // This separator lies outside ASCII, so the row fails if the text is cut to its first byte or
    // read in another encoding than UTF-8.
    QTest::newRow("Arabic, Egypt, two UTF-8 bytes")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << "\u066B";
}

void TForm1RunTest::decimalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QCOMPARE(QString::fromStdString(DecimalSeparator(locale)), separator);
}

void TForm1RunTest::runUsesTheLocalesSeparator()
{
    // Set before the window exists, so that it counts both for what is read while the window is
    // built and for what is read during the run.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    OpenWindow window;
    prepare(*window, 50, QStringLiteral("2"), true, false, true);
    clickStart(*window);
    QCOMPARE(window->MeanLbl->text(), QStringLiteral("Mean card value: 24,5"));
    // The detail list is off, so the first line is a variance line. A detail line would contain
    // commas in any locale and prove nothing.
    QVERIFY2(window->ListBox1->item(0)->text().contains(QLatin1Char(',')),
             "variance line with a comma");
    QVERIFY(!window->VarLbl->text().contains(QLatin1Char('.')));
}

void TForm1RunTest::eventsDuringRun_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("atPass");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("listLines");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<int>("tag");

    // The columns after the typed text are the outcome: passes shown, lines in the list, whether
    // the window is still visible, and Tag.
    QTest::newRow("Stop clicked") << 150 << Action::ClickStop << 3 << "" << 3 << 0 << true << 1;
    QTest::newRow("Enter on the focused Stop")
        << 150 << Action::EnterOnStop << 2 << "" << 2 << 0 << true << 1;
    QTest::newRow("target lowered to the passes done")
        << 150 << Action::TypeTarget << 5 << "5" << 5 << 0 << true << 0;
    // The run reads the target again while it goes on. On the way to 1000 the field holds 1 for a
    // moment, which is below the 4 passes already done, so the run ends there.
    QTest::newRow("first digit of 1000 typed")
        << 150 << Action::TypeTarget << 4 << "1" << 4 << 0 << true << 0;
    QTest::newRow("target emptied") << 150 << Action::TypeTarget << 4 << "" << 4 << 0 << true << 0;
    // The same rereading works upwards: 9 typed at pass 3 extends a run of 6 to 9 passes.
    QTest::newRow("target raised") << 6 << Action::TypeTarget << 3 << "9" << 9 << 0 << true << 0;
    // The callback comes after pass 3 has dealt with the list, so the box takes effect from pass
    // 4: passes 4, 5 and 6 give three lines.
    QTest::newRow("detail box checked")
        << 6 << Action::CheckDetailBox << 3 << "" << 6 << 3 << true << 0;
    QTest::newRow("window closed") << 150 << Action::CloseWindow << 4 << "" << 4 << 0 << false << 1;
}

void TForm1RunTest::eventsDuringRun()
{
    QFETCH(int, target);
    QFETCH(Action, action);
    QFETCH(int, atPass);
    QFETCH(QString, typed);
    QFETCH(int, passes);
    QFETCH(int, listLines);
    QFETCH(bool, windowShown);
    QFETCH(int, tag);

    OpenWindow window;
    prepare(*window, 20, QString::number(target));
    // The callback is called from within the run, so each action below is handled while clickStart
    // has not yet returned.
    EachPass act(*window, [&](int pass) {
        if (pass != atPass)
            return;
        switch (action) {
        case Action::ClickStop:
            QTest::mouseClick(window->StopBtn, Qt::LeftButton);
            break;
        case Action::EnterOnStop:
            // A mouse start leaves the focus on Start, so it is moved to Stop before Return is
            // sent.
            window->StopBtn->setFocus(Qt::TabFocusReason);
            QTest::keyClick(window->StopBtn, Qt::Key_Return);
            break;
        case Action::TypeTarget: {
            QLineEdit* field = window->SpinEdit2->lineEdit();
            field->setFocus(Qt::TabFocusReason);
            // With the old target selected, the typed digits replace it instead of being added to
            // it, and one Backspace empties the field.
            field->selectAll();
            if (typed.isEmpty())
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, typed);
            break;
        }
        case Action::CloseWindow:
            window->close();
            break;
        case Action::CheckDetailBox:
            QTest::mouseClick(window->ShowDetailbox, Qt::LeftButton, {}, QPoint(6, 8));
            break;
        }
    });
    clickStart(*window);

    QVERIFY(!window->isRunning());
    // The count shown must be that of the pass in which the action came: no further pass may
    // follow a stop, a close or a target already reached.
    QCOMPARE(ShownPasses(*window), passes);
    QCOMPARE(window->ListBox1->count(), listLines);
    QVERIFY(window->StopBtn->isHidden());
    QCOMPARE(window->isVisible(), windowShown);
    QCOMPARE(window->Tag, tag);
    // The field has not lost the focus, so a text it would correct on leaving, such as "1" or
    // nothing at all, must still stand as typed.
    if (action == Action::TypeTarget)
        QCOMPARE(window->SpinEdit2->text(), typed);
    // What the last pass showed stays on view.
    verifyLine(window->Series1, 20);
    verifyLine(window->Series2, 20);
}

void TForm1RunTest::secondStartDuringRunIsIgnored()
{
    OpenWindow window;
    prepare(*window, 10, QStringLiteral("20"), true, true, false);
    // Records the pass numbers in order. A second run started inside the first would begin again
    // at 1, or add passes of its own, and so differ from 1 to 20.
    QList<int> seen;
    EachPass act(*window, [&](int pass) {
        seen.append(pass);
        if (pass == 2) {
            // The focus stayed on Start after the mouse click; Space and Enter reach it
            // beneath the Stop button.
            QCOMPARE(QApplication::focusWidget(), window->StartBtn);
            QTest::keyClick(window->StartBtn, Qt::Key_Space);
            QTest::keyClick(window->StartBtn, Qt::Key_Return);
        }
    });
    clickStart(*window);

    QList<int> expected(20);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(seen, expected);
    // One detail line for each pass; extra passes or a cleared list would change the number.
    QCOMPARE(window->ListBox1->count(), 20);
    QVERIFY(window->StopBtn->isHidden());
}

void TForm1RunTest::closeEndsTheProgram_data()
{
    QTest::addColumn<bool>("byWindowSystem");
    QTest::addColumn<int>("atPass"); // 0: while idle

    // The value 0 serves as "no pass", since passes are counted from 1.
    QTest::newRow("closed while idle") << false << 0;
    QTest::newRow("closed during a run") << false << 3;
    QTest::newRow("window manager close while idle") << true << 0;
    QTest::newRow("window manager close during a run") << true << 3;
}

void TForm1RunTest::closeEndsTheProgram()
{
    QFETCH(bool, byWindowSystem);
    QFETCH(int, atPass);

    OpenWindow window;
    // Only the xcb platform has a window manager protocol to send the close through. The skip
    // applies to the current row, so the rows that call close() run on every platform.
    if (byWindowSystem && QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (the test also runs under xvfb-run)");
    // The target is far beyond what the test waits for, so a small count at the end shows that the
    // close ended the run.
    prepare(*window, 30, QStringLiteral("100000"));

    // A failed QVERIFY in here leaves only the lambda. The window then stays open, and the
    // watchdog ends the event loop with 99.
    const auto requestClose = [&] {
        if (byWindowSystem)
            QVERIFY(RequestCloseThroughWindowSystem(*window));
        else
            window->close();
    };
    // A close that comes through the window system arrives as a spontaneous event.
    bool closeWasSpontaneous = false;
    CloseWatcher closeWatcher(*window, closeWasSpontaneous);
    int closedAt = -1;
    EachPass act(*window, [&](int pass) {
        // In the idle rows atPass is 0 and never matches, so there the close comes from the first
        // event of the loop instead.
        if (pass == atPass) {
            closedAt = pass;
            requestClose();
        }
    });
    const int exitCode = runEventLoop([&] {
        if (atPass == 0)
            requestClose();
        else
            clickStart(*window);
    });

    // Closing the last window ends the event loop with 0, also when the close came in the middle
    // of a run that was itself started from that loop.
    QCOMPARE(exitCode, 0);
    QCOMPARE(closeWasSpontaneous, byWindowSystem);
    QVERIFY(!window->isVisible());
    // A close sets the stop flag even when nothing is running, so the idle rows expect 1 as well.
    QCOMPARE(window->Tag, 1);
    QVERIFY(window->StopBtn->isHidden());
    if (atPass > 0) {
        QCOMPARE(closedAt, atPass);
        // The close arrives in the event turn of that pass, or a turn or two later when
        // it travels through the X server; either way the run ends long before its target.
        QVERIFY(ShownPasses(*window) >= atPass && ShownPasses(*window) <= atPass + 20);
        // A direct close() takes effect within the callback, so not even one more pass is allowed.
        if (!byWindowSystem)
            QCOMPARE(ShownPasses(*window), atPass);
    } else {
        QCOMPARE(ShownPasses(*window), 0);
    }
}

void TForm1RunTest::keyboardStart_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("starts");

    QTest::newRow("Space on Start") << "StartBtn" << int(Qt::Key_Space) << true;
    QTest::newRow("Return on Start") << "StartBtn" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on Start") << "StartBtn" << int(Qt::Key_Enter) << true;
    // Only the focused Start button may answer Return. These rows fail if Start acts as a default
    // button for the whole window.
    QTest::newRow("Return in the deck size field") << "SpinEdit1" << int(Qt::Key_Return) << false;
    QTest::newRow("Return in the shuffles field") << "SpinEdit2" << int(Qt::Key_Return) << false;
    QTest::newRow("Return on a check box") << "ResetBox" << int(Qt::Key_Return) << false;
    QTest::newRow("Escape on Start") << "StartBtn" << int(Qt::Key_Escape) << false;
}

void TForm1RunTest::keyboardStart()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, starts);

    OpenWindow window;
    prepare(*window, 5, QStringLiteral("3"));
    auto* target = window->findChild<QWidget*>(focus, Qt::FindDirectChildrenOnly);
    QVERIFY(target != nullptr);
    // The keyboard focus of a number field is held by the line edit inside it, so keys have to be
    // sent there.
    if (auto* spin = qobject_cast<TSpinEdit*>(target))
        target = spin->lineEdit();
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key(key));
    // The run takes place within the key click, so its 3 passes are already complete here; 0 shows
    // that no run began.
    QCOMPARE(ShownPasses(*window), starts ? 3 : 0);
    // Return on the check box must neither start a run nor change the box.
    QVERIFY(window->ResetBox->isChecked());
}

void TForm1RunTest::typedDeckSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("textAfterStart");
    QTest::addColumn<int>("deckSize");

    // The deck size is limited to 2 to 52. An out-of-range number is corrected in the field
    // itself, while an empty field keeps its text and is merely read as 2.
    QTest::newRow("60 becomes 52") << "60"
                                   << "52" << 52;
    QTest::newRow("1 becomes 2") << "1"
                                 << "2" << 2;
    QTest::newRow("0 becomes 2") << "0"
                                 << "2" << 2;
    QTest::newRow("emptied stays empty, reads 2") << ""
                                                  << "" << 2;
    QTest::newRow("7 stays") << "7"
                             << "7" << 7;
}

void TForm1RunTest::typedDeckSize()
{
    QFETCH(QString, typed);
    QFETCH(QString, textAfterStart);
    QFETCH(int, deckSize);

    OpenWindow window;
    window->SpinEdit2->setValue(3);
    // Tab from Start into the field selects its text, which the typing replaces.
    QTest::keyClick(window->StartBtn, Qt::Key_Tab);
    QLineEdit* field = window->SpinEdit1->lineEdit();
    QCOMPARE(QApplication::focusWidget(), field);
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, typed);
    // Still exactly as typed: the correction must wait until the field is left, or a number could
    // not be entered digit by digit.
    QCOMPARE(window->SpinEdit1->text(), typed);

    // The mouse click moves the focus to Start, so the field is left, and its number corrected,
    // before the run reads it.
    clickStart(*window);
    QCOMPARE(window->SpinEdit1->text(), textAfterStart);
    QCOMPARE(ShownPasses(*window), 3);
    QCOMPARE(window->Series1->Count(), deckSize);
    QCOMPARE(window->Chart1->leftAxisMaximum(), double(deckSize));
    // Padded to four characters as in the label: 7 cards give " 3.0", 52 cards give "25.5".
    QCOMPARE(window->MeanLbl->text(),
             QStringLiteral("Mean card value: %1").arg((deckSize - 1) / 2.0, 4, 'f', 1));
}

void TForm1RunTest::startWithoutFocusChange_data()
{
    QTest::addColumn<bool>("deckSizeField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("screenReaderPress");
    QTest::addColumn<QString>("textAfterStart");
    QTest::addColumn<int>("deckSize");
    QTest::addColumn<int>("passes");

    QTest::newRow("deck size 99, click()") << true << "99" << false << "52" << 52 << 3;
    QTest::newRow("deck size 99, press") << true << "99" << true << "52" << 52 << 3;
    QTest::newRow("deck size 1, press") << true << "1" << true << "2" << 2 << 3;
    QTest::newRow("deck size -5, click()") << true << "-5" << false << "2" << 2 << 3;
    // A lone minus sign is no number, so there is nothing to correct: the text stays and the size
    // is read as 2.
    QTest::newRow("deck size no number, press") << true << "-" << true << "-" << 2 << 3;
    // In the rows for the shuffles field the deck keeps the window's initial size of 50.
    QTest::newRow("shuffles 1, press") << false << "1" << true << "2" << 50 << 2;
    // The number is brought down to 100000; the one pass expected comes from the stop that the
    // test itself makes.
    QTest::newRow("shuffles 999999, click()") << false << "999999" << false << "100000" << 50 << 1;
}

// Start activated while a numeric field keeps the focus (a screen reader's press action,
// click() from code) reads the field as leaving it would have left it: no error box.
void TForm1RunTest::startWithoutFocusChange()
{
    QFETCH(bool, deckSizeField);
    QFETCH(QString, typed);
    QFETCH(bool, screenReaderPress);
    QFETCH(QString, textAfterStart);
    QFETCH(int, deckSize);
    QFETCH(int, passes);

    OpenWindow window;
    window->SpinEdit2->setValue(3);
    TSpinEdit* field = deckSizeField ? window->SpinEdit1 : window->SpinEdit2;
    field->lineEdit()->setFocus();
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), typed);
    // Shows that the uncorrected text is really in the field before Start, so the later comparison
    // tests the correction made by Start.
    QCOMPARE(field->text(), typed);

    // Must be in place before Start: an unexpected error box would otherwise block the test
    // instead of being counted.
    MessageBoxCatcher box;
    // A run of 100000 passes is stopped after its first; the target was read by then.
    EachPass stopLongRun(*window, [&](int) {
        // Only the row with the long run expects one pass, so the other rows are left to reach
        // their targets.
        if (passes == 1)
            window->StopBtn->click();
    });
    if (screenReaderPress) {
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(window->StartBtn);
        QVERIFY(start != nullptr && start->actionInterface() != nullptr);
        // Returns before the run has begun, so the code below has to wait. It waits for
        // isRunning() to be false too, because the count alone could match while the run is still
        // finishing.
        start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press clicks the button a moment later, from the event loop.
        QTRY_VERIFY(ShownPasses(*window) == passes && !window->isRunning());
    } else {
        window->StartBtn->click();
    }

    QCOMPARE(box.shown, 0);
    QCOMPARE(field->text(), textAfterStart);
    // The focus never moved, so the corrected text cannot have come from leaving the field.
    QCOMPARE(QApplication::focusWidget(), field->lineEdit());
    QCOMPARE(window->Series1->Count(), deckSize);
    QCOMPARE(ShownPasses(*window), passes);
}

void TForm1RunTest::refusedMaximumShowsErrorBox()
{
    OpenWindow window;
    // A first run leaves results on view; the refused Start must leave them there.
    prepare(*window, 52, QStringLiteral("4"), true, true, false);
    clickStart(*window);
    QCOMPARE(window->ListBox1->count(), 4);

    // Zoom into the upper part of the vertical range with a left-button drag.
    TChart* chart = window->Chart1;
    // The drag goes from a tenth to a third of the height, measured from the top. Its lower edge
    // becomes the new minimum: on an axis from 0 to 52 that is two thirds of the way up, about
    // 34.7.
    const QRect plot = chart->plotArea();
    const QPoint from = plot.topLeft() + QPoint(plot.width() / 4, plot.height() / 10);
    const QPoint to = plot.topLeft() + QPoint(plot.width() / 2, plot.height() / 3);
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, (from + to) / 2);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    const double zoomedMinimum = chart->leftAxisMinimum();
    // The refusal depends on this: a deck of 10 asks for an axis maximum of 10, which is refused
    // only if the minimum lies above it.
    QVERIFY2(zoomedMinimum > 10,
             qPrintable(QStringLiteral("minimum %1 after the drag").arg(zoomedMinimum)));

    window->StopBtn->click(); // sets the stop flag, which the refused Start leaves alone
    QCOMPARE(window->Tag, 1);
    const QString countBefore = window->Countlbl->text();
    // Only the field changes here. The chart keeps its 52 points until a Start is accepted.
    window->SpinEdit1->setValue(10);
    {
        // The box opens inside clickStart and holds it up until the catcher closes it. The inner
        // scope ends the polling before the next run.
        MessageBoxCatcher box;
        clickStart(*window);
        QCOMPARE(box.shown, 1);
        QCOMPARE(box.text, QStringLiteral("Axis Maximum Value must be >= Minimum."));
        QCOMPARE(box.title, QStringLiteral("Card shuffling experiment"));
        QCOMPARE(box.icon, QMessageBox::Critical);
    }
    // The refusal has to come before anything is changed: Tag, the count, the list and the points
    // are all as they were, and 52 points instead of 10 show that no new line was begun.
    QVERIFY(!window->isRunning());
    QCOMPARE(window->Tag, 1);
    QVERIFY(window->StopBtn->isHidden());
    QCOMPARE(window->Countlbl->text(), countBefore);
    QCOMPARE(window->ListBox1->count(), 4);
    QCOMPARE(window->Series1->Count(), 52);
    QCOMPARE(chart->leftAxisMinimum(), zoomedMinimum);

    // The program goes on: a deck size above the zoomed minimum runs.
    window->SpinEdit1->setValue(52);
    // The target field still holds 4. The stop flag left over from before must be cleared by this
    // start, or the run would not reach all 4 passes and leave Tag at 0.
    clickStart(*window);
    QCOMPARE(ShownPasses(*window), 4);
    QCOMPARE(window->Tag, 0);
}

QTEST_MAIN(TForm1RunTest)
#include "TForm1RunTest.moc"
