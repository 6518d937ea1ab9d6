// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The position × card window on its own, fed a tally as a run would: the cells' colours
// against the scale in each display, the text under the pointer, the layout at the
// smallest and largest decks, the live repaint's rate, the screen reader's table and the
// image against what the screen shows.

#include "MatrixWindow.h"
#include "ExactShuffle.h"
#include "HeatScale.h"
#include "MatrixFigures.h"
#include "MatrixView.h"
#include "PositionTally.h"

#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Three passes of a 3-card deck from the ordered deck, with known end decks: old
// position 0 held cards 2, 2, 0, position 1 cards 0, 1, 2, position 2 cards 1, 0, 1.
void scriptedRun(PositionTally& tally)
{
    // Each add takes the old method's end deck first and the new method's second, with the card at
    // index i lying at position i. The new decks put card 0 at position 2 in the first two passes,
    // so that cell counts 2 of 3.
    tally.start(3);
    tally.add({2, 0, 1}, {1, 2, 0}, true);
    tally.add({2, 1, 0}, {1, 2, 0}, true);
    tally.add({0, 2, 1}, {0, 1, 2}, true);
}

// Indexed by position, then card: old position 0 held 2, 2, 0, which gives the row {1, 0, 2}.
// Every row and column sums to the three passes. The zero at position 0, card 1 is needed to reach
// the never-seen case of the observed scale.
const int OldCounts[3][3] = {{1, 0, 2}, {1, 1, 1}, {1, 2, 0}};

// Counts the paint events of whatever object it is installed on as an event filter. A test may set
// the count back to zero at any time to measure from there.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, which must still paint; true would swallow it.
        return false;
    }
};

// Cards run along x and positions down y. With cells of 20 pixels, position 0, card 2 gives left +
// 50, top + 10: well inside the square, away from its edges.
QPoint cellCentre(const MatrixLayout& layout, int panel, int position, int card)
{
    const QRect cells = layout.cells(panel);
    const int cell = layout.cellSize();
    return {cells.left() + card * cell + cell / 2, cells.top() + position * cell + cell / 2};
}

} // namespace

class MatrixWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around every test function and again for every data row, so no
    // counts or window state carry over from one to the next.
    void init()
    {
        // The tally comes first because the window is built on a reference to it and reads later
        // passes through that reference.
        tally = std::make_unique<PositionTally>();
        window = std::make_unique<MatrixWindow>(*tally);
        window->resize(900, 520);
    }
    void cleanup()
    {
        // The reverse order of init: the window goes while the tally it refers to still exists.
        // Resetting an already empty pointer does nothing, so a test may destroy the window
        // itself.
        window.reset();
        tally.reset();
    }

    // A slot ending in _data fills the rows for the slot of the same name, which then runs once
    // for each row.
    void cellColoursFollowTheScale_data();
    void cellColoursFollowTheScale();
    void pointerNamesTheCell();
    void cellsAreWholePixelSquares_data();
    void cellsAreWholePixelSquares();
    void liveRepaintIsAtMostThirtyASecond();
    void screenReaderReadsBothTables();
    void screenReaderMovesThroughTheCells();
    void tablesFollowTheDeckSize();
    void imageIsWhatTheScreenShows();
    void escapeClosesAndOpenRaises();
    void beforeAnyRunItSaysSo();

private:
    // Declared before the window so that implicit destruction, which runs backwards, also removes
    // the window first.
    std::unique_ptr<PositionTally> tally;
    std::unique_ptr<MatrixWindow> window;
};

void MatrixWindowTest::cellColoursFollowTheScale_data()
{
    QTest::addColumn<int>("shown");
    QTest::newRow("observed") << static_cast<int>(MatrixShown::Observed);
    QTest::newRow("exact") << static_cast<int>(MatrixShown::Exact);
    QTest::newRow("standard score") << static_cast<int>(MatrixShown::StandardScore);
}

void MatrixWindowTest::cellColoursFollowTheScale()
{
    QFETCH(int, shown);
    scriptedRun(*tally);
    // The argument is the decimal sign used in the texts: "." here, while "," gives figures such
    // as 66,67.
    window->runStarted(".");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Ending the run brings the last pass into the figures at once, so the grab below does not
    // depend on when a live repaint falls due.
    window->runEnded();
    window->setShown(static_cast<MatrixShown>(shown));
    const QImage picture = window->view()->grab().toImage();
    const MatrixLayout layout = window->view()->layout();
    // Panel 0, the only one sampled below, shows the old method, so its exact probabilities are
    // the ones to compare with.
    const PositionProbabilities exact = ExactOldShuffle(3);
    for (int position = 0; position < 3; ++position)
        for (int card = 0; card < 3; ++card) {
            // Worked out here from the counts, not from the window's figures.
            const double observed = OldCounts[position][card] / 3.0;
            const double p = exact.at(position, card);
            double t = 0;
            // Observed and exact shares are scaled as log2 of their ratio to the fair 1/3: a share
            // of 2/3 gives 1, a share of 1/3 gives 0. A count of zero has no finite logarithm and
            // takes the lower end. The standard score is the count less its expectation 3p, over
            // the binomial deviation, with four deviations reaching the end of the scale: for p =
            // 1/3 and a count of 2, 1 / 0.816 / 4 is about 0.31.
            if (shown == static_cast<int>(MatrixShown::Observed))
                t = observed == 0 ? -1 : std::log2(observed * 3);
            else if (shown == static_cast<int>(MatrixShown::Exact))
                t = std::log2(p * 3);
            else
                t = (OldCounts[position][card] - 3 * p) / std::sqrt(3 * p * (1 - p)) / 4;
            t = std::clamp(t, -1.0, 1.0);
            const QPoint at = cellCentre(layout, 0, position, card);
            // The layout is in logical points but the grabbed image in device pixels, so the point
            // is multiplied by the ratio: at ratio 2, point (50, 10) is pixel (100, 20). Comparing
            // names compares red, green and blue only.
            QCOMPARE(QColor(picture.pixel(at * picture.devicePixelRatio())).name(),
                     QColor(HeatScale::Colour(t)).name());
        }
    // The scale's ends and centre: blue below, white at fair, red above.
    QCOMPARE(QColor(HeatScale::Colour(-1)).name(), QStringLiteral("#2166ac"));
    QCOMPARE(QColor(HeatScale::Colour(0)).name(), QStringLiteral("#f7f7f7"));
    // A value beyond 1 stays at the red end.
    QCOMPARE(QColor(HeatScale::Colour(5)).name(), QStringLiteral("#b2182b"));
}

void MatrixWindowTest::pointerNamesTheCell()
{
    scriptedRun(*tally);
    window->runStarted(",");
    // Within the screen even at two device pixels per point, where the pointer can go.
    window->setGeometry(0, 0, 380, 260);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const MatrixLayout layout = window->view()->layout();
    // Old position 0 held card 2 in two of three passes, hence 66,67 %.
    QTest::mouseMove(window->view(), cellCentre(layout, 0, 0, 2));
    QCOMPARE(
        window->readoutShown(),
        QStringLiteral("Position 0, card 2: 66,67 % of 3 shuffles (fair 33,33 %, exact 33,33 %)"));
    // The other panel, at a cell whose row and column differ, so that mixing up the panels or the
    // axes would change the text.
    QTest::mouseMove(window->view(), cellCentre(layout, 1, 2, 0));
    QCOMPARE(
        window->readoutShown(),
        QStringLiteral("Position 2, card 0: 66,67 % of 3 shuffles (fair 33,33 %, exact 33,33 %)"));
    // A point near the view's corner, outside both grids: the last cell's text must go away, not
    // stay.
    QTest::mouseMove(window->view(), QPoint(2, 2));
    QCOMPARE(window->readoutShown(), QString());
}

void MatrixWindowTest::cellsAreWholePixelSquares_data()
{
    QTest::addColumn<int>("deckSize");
    QTest::newRow("2 cards") << 2;
    QTest::newRow("10 cards") << 10;
    QTest::newRow("52 cards") << 52;
}

void MatrixWindowTest::cellsAreWholePixelSquares()
{
    QFETCH(int, deckSize);
    // No pass is added, as the layout needs only the deck size.
    tally->start(deckSize);
    window->runStarted(".");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const MatrixLayout layout = window->view()->layout();
    // The floor that matters at 52 cards, where a grid is then at least 156 pixels a side.
    QVERIFY(layout.cellSize() >= 3);
    for (int panel = 0; panel < 2; ++panel) {
        const QRect cells = layout.cells(panel);
        QCOMPARE(cells.width(), layout.cellSize() * deckSize);
        QCOMPARE(cells.height(), cells.width());
        QVERIFY(window->view()->rect().contains(cells));
        // Walks the diagonal from top right to bottom left. All three deck sizes are even, so
        // position and card differ in every cell tried, and an exchange of the two cannot go
        // unnoticed.
        for (int i = 0; i < deckSize; ++i) {
            const auto cell = layout.cellAt(cellCentre(layout, panel, i, deckSize - 1 - i));
            // Checked before it is dereferenced: cellAt gives an empty result where there is no
            // cell, and QVERIFY leaves the test on failure.
            QVERIFY(cell);
            QCOMPARE(cell->panel, panel);
            QCOMPARE(cell->position, i);
            QCOMPARE(cell->card, deckSize - 1 - i);
        }
    }
    QVERIFY(!layout.cells(0).intersects(layout.cells(1)));
    QVERIFY(window->view()->rect().contains(layout.colourBar()));
    QVERIFY(!layout.colourBar().intersects(layout.cells(1)));
}

void MatrixWindowTest::liveRepaintIsAtMostThirtyASecond()
{
    constexpr int n = 52;
    tally->start(n);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PaintCounter counter;
    window->view()->installEventFilter(&counter);
    window->runStarted(".");
    // Lets the paints caused by showing the window and starting the run go by before counting
    // begins.
    QTest::qWait(50);
    counter.paints = 0;

    // Passes as fast as a run makes them, each followed by one event turn.
    Tdeck deck(n);
    for (int i = 0; i < n; ++i)
        deck[static_cast<std::size_t>(i)] = i;
    QElapsedTimer clock;
    clock.start();
    int passes = 0;
    // The event turn after each pass is what lets timers fire and paints arrive; without it the
    // count would stay at zero whatever the window did.
    while (clock.elapsed() < 1000) {
        tally->add(deck, deck, true);
        ++passes;
        QCoreApplication::processEvents();
    }
    // Read again after the loop, since the last turn may run past the second and allow another
    // paint.
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    // With only a few passes the upper bound below would hold even if every pass caused a paint.
    QVERIFY2(passes > 100, "too few passes to tell");
    // One paint per 33 ms plus two for the edges of the interval: exactly one second allows 30 + 2
    // = 32.
    QVERIFY2(counter.paints <= static_cast<int>(seconds * 1000 / 33) + 2,
             qPrintable(QString::number(counter.paints)));
    // The lower bound keeps a window that does not repaint during the run from passing.
    QVERIFY2(counter.paints >= 5, qPrintable(QString::number(counter.paints)));
    // The figures may lag behind the tally between repaints, but cannot be ahead of it.
    QCOMPARE(window->figures(0).passes <= passes, true);

    // The run's end shows its last pass at once, in one paint.
    tally->add(deck, deck, true);
    counter.paints = 0;
    window->runEnded();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    QCOMPARE(window->figures(1).passes, passes + 1);
    // And nothing more while no run goes on.
    QTest::qWait(100);
    QCOMPARE(counter.paints, 1);
}

void MatrixWindowTest::screenReaderReadsBothTables()
{
    scriptedRun(*tally);
    window->runStarted(".");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window->view());
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Position \u00d7 Card"));
    // Blank lines are dropped so that the indexes below are fixed: 0 is the old heading, 1 to 3
    // its rows, 4 the new heading.
    const QStringList lines
        = reader->text(QAccessible::Description).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 8); // a heading and three rows for each method
    QVERIFY(lines[0].startsWith(QStringLiteral("Old Shuffle after 3 shuffles")));
    QVERIFY(lines[4].startsWith(QStringLiteral("New Shuffle after 3 shuffles")));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Position 0: card 0 33.33 % (exact 33.33 %")),
             qPrintable(lines[1]));
    QVERIFY2(lines[1].contains(QStringLiteral("card 2 66.67 %")), qPrintable(lines[1]));
}

void MatrixWindowTest::screenReaderMovesThroughTheCells()
{
    scriptedRun(*tally);
    window->runStarted(",");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->view());
    QVERIFY(view);
    QCOMPARE(view->childCount(), 2);
    const QString description = view->text(QAccessible::Description);
    const MatrixLayout layout = window->view()->layout();
    const QStringList names = {QStringLiteral("Old Shuffle"), QStringLiteral("New Shuffle")};
    for (int panel = 0; panel < 2; ++panel) {
        // The tree has two levels, the view holding one table for each panel and the table its
        // cells. Parent and index are checked against child so that a reader can walk it both
        // ways.
        QAccessibleInterface* table = view->child(panel);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), names[panel]);
        QCOMPARE(table->parent(), view);
        QCOMPARE(view->indexOfChild(table), panel);
        QAccessibleTableInterface* grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(table->childCount(), 9);
        QCOMPARE(grid->rowDescription(2), QStringLiteral("Position 2"));
        QCOMPARE(grid->columnDescription(1), QStringLiteral("Card 1"));
        const QRect panelCells = layout.cells(panel);
        // Accessibility coordinates are those of the screen, hence the mapping. The centre of a 3
        // by 3 grid lies in its middle cell, yet the view answers with the table, one level down,
        // and only the table answers with a cell.
        QCOMPARE(view->childAt(window->view()->mapToGlobal(panelCells.center()).x(),
                               window->view()->mapToGlobal(panelCells.center()).y()),
                 table);

        struct Place {
            int row;
            int column;
        };
        // The last place lies off the diagonal, so it catches rows and columns being exchanged,
        // which the first three cannot.
        for (const Place place : {Place{0, 0}, Place{1, 1}, Place{2, 2}, Place{0, 2}}) {
            QAccessibleInterface* cell = grid->cellAt(place.row, place.column);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            // The decimal sign must be the one given to runStarted, or the texts would differ.
            const QString name = QString::fromStdString(
                DescribeMatrixCell(window->figures(panel), place.row, place.column, ","));
            QCOMPARE(cell->text(QAccessible::Name), name);
            // Read with its row's heading, as the whole description reads it.
            QVERIFY2(description.contains(QStringLiteral("Position %1: ").arg(place.row) + name)
                         || description.contains(QStringLiteral("; ") + name),
                     qPrintable(name));
            QAccessibleTableCellInterface* at = cell->tableCellInterface();
            QVERIFY(at);
            QCOMPARE(at->rowIndex(), place.row);
            QCOMPARE(at->columnIndex(), place.column);
            QCOMPARE(at->rowExtent(), 1);
            QCOMPARE(at->columnExtent(), 1);
            QCOMPARE(at->table(), table);
            QCOMPARE(cell->parent(), table);
            // Children are numbered row by row: row 0, column 2 is child 2, and row 2, column 2 is
            // child 8.
            const int index = place.row * 3 + place.column;
            QCOMPARE(table->indexOfChild(cell), index);
            QCOMPARE(table->child(index), cell);
            // The same cell each time it is asked for.
            QCOMPARE(grid->cellAt(place.row, place.column), cell);
            // Its square on screen, where the pointer names it.
            const QRect square = cell->rect();
            QCOMPARE(square.width(), layout.cellSize());
            QCOMPARE(square.height(), layout.cellSize());
            const QPoint local = window->view()->mapFromGlobal(square.center());
            const std::optional<MatrixCell> under = layout.cellAt(local);
            QVERIFY(under);
            QCOMPARE(under->panel, panel);
            QCOMPARE(under->position, place.row);
            QCOMPARE(under->card, place.column);
            QCOMPARE(table->childAt(square.center().x(), square.center().y()), cell);
        }
        struct Outside {
            int row;
            int column;
        };
        // One past the end and one before the start, for rows and for columns: each must give null
        // rather than a neighbouring cell.
        for (const Outside outside : {Outside{3, 0}, Outside{0, 3}, Outside{-1, 0}, Outside{0, -1}})
            QCOMPARE(grid->cellAt(outside.row, outside.column), nullptr);
        QCOMPARE(table->child(9), nullptr);
    }
}

void MatrixWindowTest::tablesFollowTheDeckSize()
{
    window->open();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->view());
    // These table interfaces are held across both changes of deck size below, so they must stay
    // valid for as long as the view does, while the cells come and go.
    QAccessibleInterface* oldTable = view->child(0);
    QAccessibleInterface* newTable = view->child(1);
    QAccessibleTableInterface* old = oldTable->tableInterface();
    QAccessibleTableInterface* neu = newTable->tableInterface();
    QCOMPARE(old->rowCount(), 0);
    QCOMPARE(old->columnCount(), 0);
    QCOMPARE(neu->rowCount(), 0);
    QCOMPARE(oldTable->childCount(), 0);
    QCOMPARE(old->cellAt(0, 0), nullptr);

    scriptedRun(*tally);
    window->runStarted(".");
    window->runEnded();
    QCOMPARE(old->rowCount(), 3);
    // Ids are kept rather than pointers because a cell may be deleted later: looking up a dead id
    // gives null, whereas a kept pointer would dangle.
    const QAccessible::Id oldCell = QAccessible::uniqueId(old->cellAt(2, 1));
    const QAccessible::Id newCell = QAccessible::uniqueId(neu->cellAt(0, 0));
    // Another pass of the same deck changes the cells' names, not the cells.
    tally->add({0, 1, 2}, {0, 1, 2}, true);
    window->runStarted(".");
    window->runEnded();
    QCOMPARE(QAccessible::accessibleInterface(oldCell), old->cellAt(2, 1));
    QCOMPARE(neu->cellAt(0, 0)->text(QAccessible::Name),
             QString::fromStdString(DescribeMatrixCell(window->figures(1), 0, 0, ".")));

    // A new size replaces the grid, so the cells of the 3-card deck must be gone from the
    // registry, even those whose row and column exist in the larger one too.
    tally->start(5);
    tally->add({4, 3, 2, 1, 0}, {0, 1, 2, 3, 4}, true);
    window->runStarted(".");
    window->runEnded();
    QCOMPARE(QAccessible::accessibleInterface(oldCell), nullptr);
    QCOMPARE(QAccessible::accessibleInterface(newCell), nullptr);
    for (QAccessibleTableInterface* table : {old, neu}) {
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 5);
        QVERIFY(table->cellAt(4, 4));
    }
    QCOMPARE(old->cellAt(0, 4)->text(QAccessible::Name),
             QString::fromStdString(DescribeMatrixCell(window->figures(0), 0, 4, ".")));

    // Nothing of the tables outlives the view.
    const QAccessible::Id tableId = QAccessible::uniqueId(newTable);
    const QAccessible::Id cellId = QAccessible::uniqueId(neu->cellAt(1, 3));
    // From here the interface pointers above must not be used; only the two ids are looked up.
    window.reset();
    QCOMPARE(QAccessible::accessibleInterface(tableId), nullptr);
    QCOMPARE(QAccessible::accessibleInterface(cellId), nullptr);
}

void MatrixWindowTest::imageIsWhatTheScreenShows()
{
    tally->start(10);
    Tdeck deck = {3, 1, 4, 0, 5, 9, 2, 6, 8, 7};
    for (int pass = 0; pass < 7; ++pass) {
        tally->add(deck, deck, true);
        // Turning the deck by one puts a new card at every position in each pass: position 0 holds
        // 3, 1, 4, 0, 5, 9, 2. Each position so has seven cards seen once and three never seen,
        // which gives the picture more than one colour.
        std::rotate(deck.begin(), deck.begin() + 1, deck.end());
    }
    window->runStarted(".");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (int shown = 0; shown < 3; ++shown) {
        window->setShown(static_cast<MatrixShown>(shown));
        // Images of different formats compare unequal even when they look the same, so the grab is
        // converted first.
        const QImage grabbed = window->view()->grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        const QImage image = window->image();
        // Ratio and size come before the pixels because they report their values on failure, while
        // the last check says only that the images differ.
        QCOMPARE(image.devicePixelRatio(), grabbed.devicePixelRatio());
        QCOMPARE(image.size(), grabbed.size());
        QVERIFY(image == grabbed);
    }
    const QByteArray svg = window->svg();
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("Old Shuffle"));
    QVERIFY(svg.contains("New Shuffle"));
}

void MatrixWindowTest::escapeClosesAndOpenRaises()
{
    scriptedRun(*tally);
    window->open();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->setGeometry(120, 90, 700, 400);
    // Read back rather than assumed, as the platform may not grant exactly the geometry asked for.
    const QRect kept = window->geometry();
    // The key goes to a control inside the window, so Escape must close the window from there too.
    QTest::keyClick(window->shownChoice(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    window->open();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->geometry(), kept);
    // Opening a window that is already open must leave it visible, not toggle it.
    window->open();
    QVERIFY(window->isVisible());
    // runStarted is not called in this test, so the three passes show that opening alone reads the
    // tally.
    QCOMPARE(window->figures(0).passes, 3);
}

void MatrixWindowTest::beforeAnyRunItSaysSo()
{
    window->open();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->figures(0).deckSize, 0);
    // With a deck size of 0 there is no cell even in the middle of the view, so the readout stays
    // empty.
    QTest::mouseMove(window->view(), window->view()->rect().center());
    QCOMPARE(window->readoutShown(), QString());
    QVERIFY(window->valuesCsv().empty());
    QCOMPARE(QAccessible::queryAccessibleInterface(window->view())->text(QAccessible::Description),
             QStringLiteral("No shuffles yet."));
}

QTEST_MAIN(MatrixWindowTest)
#include "MatrixWindowTest.moc"
