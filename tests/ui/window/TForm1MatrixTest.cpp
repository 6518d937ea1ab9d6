// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The position × card window from the main window: opened by the chart menu's item and
// by Ctrl+M, one window however often asked, following a run, and its values saved
// through the same rules as the chart's.

#include "WindowTestSupport.h"

#include "ChartMenu.h"
#include "MatrixCsv.h"
#include "MatrixWindow.h"
#include "ResultsExport.h"
#include "TChart.h"
#include "TSpinEdit.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Drives the position and card matrix through a real main window, using the controls a user would
// use. The matrix window does not exist until it is first asked for, so each test opens it through
// the main window and then reads it back with Matrix(). A click on Start returns only after the
// run has ended, so results can be compared directly after it, while EachPass looks in from inside
// the run. Saving is tested without dialogs: the questions and failure messages go to handlers
// that record them.
class TForm1MatrixTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnceAndRaises_data();
    void opensOnceAndRaises();
    void followsARunAndShowsItsEnd();
    void savesValuesWholeOrSaysWhy_data();
    void savesValuesWholeOrSaysWhy();
};

void TForm1MatrixTest::opensOnceAndRaises_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("menu item") << false;
    QTest::newRow("Ctrl+M") << true;
}

void TForm1MatrixTest::opensOnceAndRaises()
{
    QFETCH(bool, byShortcut);
    OpenWindow window;
    QVERIFY(window->Chart1->contextMenu().menu()->actions().contains(window->MatrixAction()));
    QCOMPARE(window->MatrixAction()->text(), QStringLiteral("&Position \u00d7 Card\u2026"));
    // The key goes to the Start button and not to the menu, so the row also proves that Ctrl+M
    // works from an ordinary control of the main window.
    const auto ask = [&] {
        if (byShortcut)
            QTest::keyClick(window->StartBtn, Qt::Key_M, Qt::ControlModifier);
        else
            window->MatrixAction()->trigger();
    };
    QVERIFY(!window->Matrix());
    ask();
    MatrixWindow* matrix = window->Matrix();
    QVERIFY(matrix);
    QVERIFY(QTest::qWaitForWindowExposed(matrix));
    QVERIFY(matrix->isWindow());
    QVERIFY(!matrix->isModal());
    // The first request may have left the matrix in front. Window shortcuts answer only in the
    // active window, so the main window has to be active again before Ctrl+M is sent a second
    // time.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    ask();
    QCOMPARE(window->Matrix(), matrix);
    // An unchanged pointer alone would not reveal a second window created beside the first, so the
    // children are counted too.
    QCOMPARE(window->findChildren<MatrixWindow*>().size(), 1);
    // Escape hides the window without destroying it: the same pointer is used below and must come
    // back visible on the next request.
    QTest::keyClick(matrix, Qt::Key_Escape);
    QVERIFY(!matrix->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    ask();
    QVERIFY(matrix->isVisible());
    QCOMPARE(window->Matrix(), matrix);
}

void TForm1MatrixTest::followsARunAndShowsItsEnd()
{
    OpenWindow window;
    window->OpenMatrixWindow();
    window->SpinEdit1->setValue(5);
    window->SpinEdit2->setValue(400);
    // Stays -1 if pass 200 never comes, which the lower bound of the later check turns into a
    // failure.
    int shownDuring = -1;
    EachPass during(*window, [&](int pass) {
        if (pass == 200)
            shownDuring = window->Matrix()->passes();
    });
    QTest::mouseClick(window->StartBtn, Qt::LeftButton);
    // The display may lag behind the run, so any count from 0 to 200 is accepted; it must not be
    // ahead of it.
    QVERIFY(shownDuring >= 0 && shownDuring <= 200);
    QCOMPARE(window->Matrix()->deckSize(), 5);
    QCOMPARE(window->Matrix()->passes(), 400);
    // A share is a count divided by 400, so a share of 0.2 stands for 80 passes. Rounding each
    // product removes the floating-point error before the counts are added, and the sum must be
    // exactly 2000.
    std::int64_t total = 0;
    for (double share : window->Matrix()->figures(0).observed)
        total += std::llround(share * 400);
    QCOMPARE(total, 5 * 400); // every pass put every card somewhere
}

void TForm1MatrixTest::savesValuesWholeOrSaysWhy_data()
{
    QTest::addColumn<bool>("intoMissingFolder");
    QTest::newRow("saved") << false;
    QTest::newRow("missing folder") << true;
}

void TForm1MatrixTest::savesValuesWholeOrSaysWhy()
{
    QFETCH(bool, intoMissingFolder);
    OpenWindow window;
    window->SpinEdit1->setValue(4);
    window->SpinEdit2->setValue(30);
    QTest::mouseClick(window->StartBtn, Qt::LeftButton);
    window->OpenMatrixWindow();
    MatrixWindow* matrix = window->Matrix();

    QTemporaryDir folder;
    // The name has no extension, yet the file is looked for with .csv added. The folder "gone" is
    // never created, so writing there must fail.
    const QString path = folder.filePath(intoMissingFolder ? QStringLiteral("gone/matrix")
                                                           : QStringLiteral("matrix"));
    QStringList failures;
    QList<ResultsExport::SaveQuestion> questions;
    QWidget* askedOver = nullptr;
    // Answers in place of the dialog with the prepared path and the filter that was offered, and
    // keeps the parent to show that the question belongs to the matrix window and not to the main
    // one.
    window->Exports().setAskSaveName([&](QWidget* parent, const ResultsExport::SaveQuestion& q) {
        askedOver = parent;
        questions.append(q);
        return std::optional<ResultsExport::SaveAnswer>({path, q.selectedFilter});
    });
    window->Exports().setTellFailure([&](QWidget*, const QString& title, const QString& text) {
        failures << title + ": " + text;
    });
    matrix->saveValues()->trigger();

    QCOMPARE(askedOver, matrix);
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions[0].suggestedPath.endsWith(
        QStringLiteral("/shuffle-matrix-4-cards-30-shuffles.csv")));
    QFile written(path + QStringLiteral(".csv"));
    if (intoMissingFolder) {
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].startsWith(
                     QStringLiteral("Save Values: The values could not be saved as \u201c") + path
                     + QStringLiteral(".csv\u201d: ")),
                 qPrintable(failures[0]));
        QVERIFY(!written.exists());
    } else {
        QVERIFY(failures.isEmpty());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QCOMPARE(bytes, QByteArray::fromStdString(matrix->valuesCsv()));
        // Four cards in four positions make 16 cells. Two lines for each and one line more give 33
        // line ends, so a file cut short is noticed.
        QCOMPARE(bytes.count('\n'), 1 + 2 * 16);
    }
}

QTEST_MAIN(TForm1MatrixTest)
#include "TForm1MatrixTest.moc"
