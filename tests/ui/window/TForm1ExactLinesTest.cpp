// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The chart's exact lines from the main window: off at start, switched on and off by the
// chart menu's item, and holding the core's expectation for the passes done, whatever
// the reset option.

#include "WindowTestSupport.h"

#include "ChartMenu.h"
#include "ExactLines.h"
#include "ExactTheory.h"
#include "ShuffleDepths.h"
#include "TChart.h"
#include "TSpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <vector>

class TForm1ExactLinesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holdTheExpectationOfThePassesDone_data();
    void holdTheExpectationOfThePassesDone();
};

void TForm1ExactLinesTest::holdTheExpectationOfThePassesDone_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("reset");
    QTest::newRow("5 cards, reset on") << 5 << true;
    QTest::newRow("5 cards, reset off") << 5 << false;
    QTest::newRow("52 cards, reset off") << 52 << false;
}

void TForm1ExactLinesTest::holdTheExpectationOfThePassesDone()
{
    QFETCH(int, n);
    QFETCH(bool, reset);
    constexpr int Shuffles = 60;
    OpenWindow window;
    QAction* toggle = window->Chart1->contextMenu().showExactExpectation();
    const ExactLines& lines = window->ExactExpectation();
    QVERIFY(!toggle->isChecked());
    QVERIFY(!lines.oldLine().Shown());
    window->SpinEdit1->setValue(n);
    window->SpinEdit2->setValue(Shuffles);
    window->ResetBox->setChecked(reset);

    // Switched on during the run: from then on the lines follow every pass.
    const ExactTheory theory(n);
    ShuffleDepths depths;
    depths.start();
    std::vector<double> expected(static_cast<std::size_t>(n));
    int mismatches = 0;
    EachPass during(*window, [&](int pass) {
        depths.add(reset || pass == 1);
        if (pass == 20)
            toggle->trigger();
        if (pass < 20)
            return;
        theory.Old.expectedAverages(depths, expected);
        for (int j = 0; j < n; ++j)
            if (lines.oldLine().YValue(j) != expected[std::size_t(j)])
                ++mismatches;
    });
    QTest::mouseClick(window->StartBtn, Qt::LeftButton);
    QCOMPARE(depths.passes(), Shuffles);
    QCOMPARE(mismatches, 0);
    QVERIFY(lines.oldLine().Shown());
    QCOMPARE(lines.oldLine().Count(), n);
    QCOMPARE(lines.newLine().Count(), n);
    QVERIFY(window->Chart1->describeContent().contains("Old Shuffle, exact: 0: "));

    // Fisher–Yates expects the mean everywhere; the naive shuffle from the ordered deck
    // does not, and with the reset option off its lean shrinks with the passes.
    std::vector<double> onePass(static_cast<std::size_t>(n));
    ShuffleDepths first;
    first.start();
    first.add(true);
    theory.Old.expectedAverages(first, onePass);
    double lean = 0;
    double onePassLean = 0;
    for (int j = 0; j < n; ++j) {
        QCOMPARE(lines.newLine().YValue(j), (n - 1) / 2.0);
        lean += std::abs(lines.oldLine().YValue(j) - (n - 1) / 2.0);
        onePassLean += std::abs(onePass[std::size_t(j)] - (n - 1) / 2.0);
    }
    if (reset)
        QCOMPARE(lean, onePassLean);
    else
        QVERIFY2(lean < onePassLean / 10, qPrintable(QString::number(lean)));

    toggle->trigger();
    QVERIFY(!lines.oldLine().Shown());
    QVERIFY(!window->Chart1->describeContent().contains("exact"));
}

QTEST_MAIN(TForm1ExactLinesTest)
#include "TForm1ExactLinesTest.moc"
