// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The significance figure in the variance text's tooltip and accessible description, and
// the chart's readout under the pointer, through the real window: after whole runs, while
// a run goes on, and with the pointer moved by Qt and, under a real X server, by xdotool.

#include "WindowTestSupport.h"

#include "DecimalSeparator.h"
#include "ExperimentTexts.h"
#include "LiveToolTip.h"
#include "TChart.h"
#include "TSpinEdit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace {

void runPasses(TForm1& form, int deckSize, int target, bool reset)
{
    form.SpinEdit1->setValue(deckSize);
    form.SpinEdit2->setText(QString::number(target));
    form.ResetBox->setChecked(reset);
    QTest::mouseClick(form.StartBtn, Qt::LeftButton);
}

// The deviation sum of a chart line's averages from the expected mean.
Extended deviationSum(TLineSeries* line)
{
    const Extended mean = static_cast<Extended>(line->Count() - 1) / 2;
    Extended sum = 0;
    for (int j = 0; j < line->Count(); ++j) {
        const Extended deviation = static_cast<Extended>(line->YValue(j)) - mean;
        sum = deviation * deviation + sum;
    }
    return sum;
}

// The figure the core makes of the sums the chart shows after `passes` passes.
QString expectedFigure(TForm1& form, int passes)
{
    return QString::fromStdString(SignificanceText(form.Series1->Count(), passes,
                                                   deviationSum(form.Series1),
                                                   deviationSum(form.Series2), DecimalSeparator()));
}

// What the variance text's tooltip shows when asked for at `at`, as the pointer resting
// there would ask; empty when it shows none.
QString tooltipAt(QWidget* widget, QPoint at)
{
    QToolTip::hideText();
    QHelpEvent ask(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &ask);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A screen reader's arrival: accessibility turned on, and off again at the end.
struct ScreenReader {
    ScreenReader() { QAccessible::setActive(true); }
    ~ScreenReader() { QAccessible::setActive(false); }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;
};

QString accessibleText(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(which) : QStringLiteral("(no accessible interface)");
}

// A value as the chart's readout writes it.
QString threeDecimals(double value)
{
    return QString::number(value, 'f', 3).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString expectedReadout(TForm1& form, int position)
{
    const double mean = (form.Series1->Count() - 1) / 2.0;
    return QStringLiteral("Position %1\nOld Shuffle: %2\nNew Shuffle: %3\nExpected mean: %4")
        .arg(position)
        .arg(threeDecimals(form.Series1->YValue(position)),
             threeDecimals(form.Series2->YValue(position)), threeDecimals(mean));
}

// Where the chart shows deck position x, halfway up, in the chart's pixels.
QPoint chartPixelOf(TChart* chart, double x)
{
    const QRect plot = chart->plotArea();
    const double span = chart->bottomAxisMaximum() - chart->bottomAxisMinimum();
    return {qRound(plot.left() + (x - chart->bottomAxisMinimum()) * plot.width() / span),
            plot.center().y()};
}

// Moves the pointer onto `at`, from one pixel beside it: a move to where the pointer
// already is delivers no event, and without one no tooltip comes.
void pointAt(QWidget* widget, QPoint at)
{
    QTest::mouseMove(widget, at - QPoint(1, 0));
    QTest::mouseMove(widget, at);
}

// Moves the real pointer through the X server, as a user's hand would.
bool xdotoolMoveTo(QPoint global)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(global.x()),
                              QString::number(global.y())})
        == 0;
}

} // namespace

class TForm1SignificanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nothingBeforeTheFirstRun();
    void figureAfterARun_data();
    void figureAfterARun();
    void descriptionWhenAScreenReaderArrives();
    void tooltipUnderThePointer();
    void shownTooltipFollowsEveryPass_data();
    void shownTooltipFollowsEveryPass();
    void chartReadoutUnderThePointer_data();
    void chartReadoutUnderThePointer();
    void realPointerThroughTheXServer();
};

void TForm1SignificanceTest::init()
{
    QLocale::setDefault(QLocale::c());
}

void TForm1SignificanceTest::cleanup()
{
    QToolTip::hideText();
}

// Before any run the window has no tooltips, as it had none before the figure existed.
void TForm1SignificanceTest::nothingBeforeTheFirstRun()
{
    OpenWindow window;
    const ScreenReader reader;
    QVERIFY(tooltipAt(window->VarLbl, QPoint(20, 10)).isEmpty());
    QVERIFY(window->VarLbl->accessibleDescription().isEmpty());
    QVERIFY(window->Chart1->readoutText(window->Chart1->plotArea().center()).isEmpty());
    QVERIFY(tooltipAt(window->Chart1, window->Chart1->plotArea().center()).isEmpty());
    QCOMPARE(window->VarLbl->text(),
             QStringLiteral("Variance of mean card values in each position from expected"));
}

void TForm1SignificanceTest::figureAfterARun_data()
{
    QTest::addColumn<int>("deckSize");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QLocale>("locale");

    QTest::newRow("50 cards, 300 passes, reset") << 50 << 300 << true << QLocale::c();
    QTest::newRow("2 cards, 40 passes, no reset") << 2 << 40 << false << QLocale::c();
    QTest::newRow("52 cards, 1 pass") << 52 << 1 << true << QLocale::c();
    QTest::newRow("10 cards, German") << 10 << 60 << true << QLocale(QLocale::German);
}

// With a screen reader on, the tooltip, the description and what the screen reader gets
// are one text: the core's figure for the sums the chart shows. The variance text
// itself, its place and size stay.
void TForm1SignificanceTest::figureAfterARun()
{
    QFETCH(int, deckSize);
    QFETCH(int, target);
    QFETCH(bool, reset);
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);

    OpenWindow window;
    const ScreenReader reader;
    runPasses(*window, deckSize, target, reset);
    QCOMPARE(ShownPasses(*window), target);

    const QString figure = expectedFigure(*window, target);
    QCOMPARE(tooltipAt(window->VarLbl, QPoint(20, 10)), figure);
    QCOMPARE(window->VarLbl->accessibleDescription(), figure);
    QCOMPARE(accessibleText(window->VarLbl, QAccessible::Description), figure);
    QCOMPARE(accessibleText(window->VarLbl, QAccessible::Name), window->VarLbl->text());

    const QStringList lines = figure.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Old: \u03c7\u00b2(%1) = ").arg(deckSize - 1)),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("New: \u03c7\u00b2(%1) = ").arg(deckSize - 1)),
             qPrintable(lines[1]));

    const QString point = QString::fromStdString(DecimalSeparator());
    const QRegularExpression varianceText(
        QStringLiteral("^Variance from expected: Old: *\\d+%1\\d  New: +\\d+%1\\d$")
            .arg(QRegularExpression::escape(point)));
    QVERIFY2(varianceText.match(window->VarLbl->text()).hasMatch(),
             qPrintable(window->VarLbl->text()));
    QCOMPARE(window->VarLbl->geometry(), QRect(608, 488, 121, 41));
}

// Without a screen reader the description waits; one that arrives after the run gets
// the last pass's figure at once.
void TForm1SignificanceTest::descriptionWhenAScreenReaderArrives()
{
    if (QAccessible::isActive())
        QSKIP("accessibility is already on in this session");
    OpenWindow window;
    runPasses(*window, 20, 70, false);
    QVERIFY(window->VarLbl->accessibleDescription().isEmpty());
    const ScreenReader reader;
    QCOMPARE(window->VarLbl->accessibleDescription(), expectedFigure(*window, 70));
    QCOMPARE(accessibleText(window->VarLbl, QAccessible::Description), expectedFigure(*window, 70));
}

void TForm1SignificanceTest::tooltipUnderThePointer()
{
    OpenWindow window;
    runPasses(*window, 50, 200, true);
    pointAt(window->VarLbl, QPoint(20, 10));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expectedFigure(*window, 200));
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("Old: \u03c7\u00b2(49) = ")));
}

void TForm1SignificanceTest::shownTooltipFollowsEveryPass_data()
{
    QTest::addColumn<bool>("screenReader");
    QTest::newRow("no screen reader") << false;
    QTest::newRow("screen reader") << true;
}

// A tooltip brought up while a run goes on follows the figure of the latest pass: it is
// rewritten at most every LiveToolTip::Interval, so it may lag that much
// (plus a loaded machine's slack) behind, never more. With a screen reader on, so does
// the description, and at the end of the run it tells the last pass.
void TForm1SignificanceTest::shownTooltipFollowsEveryPass()
{
    QFETCH(bool, screenReader);
    if (!screenReader && QAccessible::isActive())
        QSKIP("accessibility is already on in this session");
    constexpr qint64 allowedLag = (LiveToolTip::Interval + std::chrono::milliseconds(450)).count();
    OpenWindow window;
    std::optional<ScreenReader> reader;
    if (screenReader)
        reader.emplace();
    QElapsedTimer clock;
    clock.start();
    std::deque<std::pair<qint64, QString>> recent; // the figures of the last passes
    qint64 shownSince = -1;
    int stale = 0;
    int staleAt = 0;
    int descriptionBehind = 0;
    QSet<QString> shownTexts;
    QSet<QString> descriptions;
    EachPass watch(*window, [&](int pass) {
        const qint64 now = clock.elapsed();
        const QString figure = expectedFigure(*window, pass);
        recent.emplace_back(now, figure);
        while (now - recent.front().first > allowedLag)
            recent.pop_front();
        if (screenReader) {
            const QString described = window->VarLbl->accessibleDescription();
            descriptions.insert(described);
            if (std::none_of(recent.begin(), recent.end(),
                             [&](const auto& entry) { return entry.second == described; }))
                ++descriptionBehind;
        }
        if (pass == 1)
            pointAt(window->VarLbl, QPoint(20, 10));
        if (!QToolTip::isVisible()) {
            if (now > 20000)
                window->StopBtnClick(); // never shown: give up
            return;
        }
        if (shownSince < 0)
            shownSince = now;
        const QString shown = QToolTip::text();
        shownTexts.insert(shown);
        const bool current = std::any_of(recent.begin(), recent.end(),
                                         [&](const auto& entry) { return entry.second == shown; });
        if (!current && stale++ == 0)
            staleAt = pass;
        if (now - shownSince > 1500)
            window->StopBtnClick();
    });
    runPasses(*window, 50, 100000, false);

    QVERIFY2(shownSince >= 0, "the tooltip never came up during the run");
    QVERIFY2(stale == 0,
             qPrintable(QStringLiteral("%1 passes showed an old figure, from pass %2")
                            .arg(stale)
                            .arg(staleAt)));
    QCOMPARE(descriptionBehind, 0);
    const int passes = ShownPasses(*window);
    if (screenReader) {
        // Rewritten far less often than every pass, and current once the run has ended.
        QVERIFY2(descriptions.size() * 4 < passes,
                 qPrintable(QStringLiteral("%1 descriptions in %2 passes")
                                .arg(descriptions.size())
                                .arg(passes)));
        QCOMPARE(window->VarLbl->accessibleDescription(), expectedFigure(*window, passes));
    } else {
        QVERIFY(window->VarLbl->accessibleDescription().isEmpty());
    }
    // 1.5 seconds on screen: rewritten many times, far fewer than the passes.
    QVERIFY2(shownTexts.size() > 5, qPrintable(QString::number(shownTexts.size())));
    QTRY_COMPARE(QToolTip::text(), expectedFigure(*window, passes));
}

void TForm1SignificanceTest::chartReadoutUnderThePointer_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("German") << QLocale(QLocale::German);
}

// Pointer moves over the chart after a run: position, both lines' averages and the
// expected mean; off the plot area nothing.
void TForm1SignificanceTest::chartReadoutUnderThePointer()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    OpenWindow window;
    runPasses(*window, 10, 30, true);

    pointAt(window->Chart1, chartPixelOf(window->Chart1, 4.2));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expectedReadout(*window, 4));

    QTest::mouseMove(window->Chart1, chartPixelOf(window->Chart1, 8.9));
    QTRY_COMPARE(QToolTip::text(), expectedReadout(*window, 9));

    QTest::mouseMove(window->Chart1, QPoint(window->Chart1->width() / 2, 3));
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Under a real X server (the _xvfb run), the pointer moved by xdotool brings up both
// tooltips as a user's mouse would.
void TForm1SignificanceTest::realPointerThroughTheXServer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool not found");

    OpenWindow window;
    runPasses(*window, 20, 50, true);

    QVERIFY(xdotoolMoveTo(window->VarLbl->mapToGlobal(QPoint(20, 10))));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expectedFigure(*window, 50));

    QVERIFY(xdotoolMoveTo(window->Chart1->mapToGlobal(chartPixelOf(window->Chart1, 6))));
    QTRY_COMPARE(QToolTip::text(), expectedReadout(*window, 6));
    QVERIFY(xdotoolMoveTo(window->Chart1->mapToGlobal(chartPixelOf(window->Chart1, 13.1))));
    QTRY_COMPARE(QToolTip::text(), expectedReadout(*window, 13));
    QVERIFY(xdotoolMoveTo(window->Chart1->mapToGlobal(QPoint(window->Chart1->width() / 2, 3))));
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TForm1SignificanceTest)
#include "TForm1SignificanceTest.moc"
