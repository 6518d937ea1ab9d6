// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The chart's context menu: which gestures and keys open it (a right drag still pans),
// its items and their shortcuts, Undo Zoom, and the room it leaves the window.

#include "WindowChart.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The chart in a window beside a text field that has the focus, as in the program.
struct ChartInWindow {
    // Puts the chart and the field side by side: the field ends at x = 110 and the chart starts at
    // 200, so the pointer can be over one without touching the other. Both lines get ten points,
    // which makes the bottom axis 0..9.
    ChartInWindow()
    {
        window.resize(800, 420);
        // Must come before window.show(), which shows the children it finds; a child added later
        // would need its own show().
        w.chart.setParent(&window);
        w.chart.move(200, 10);
        field->setGeometry(10, 10, 100, 22);
        w.run(
            10, [](int j) { return j; }, [](int j) { return 9 - j; });
        // Nothing of a new window under the pointer that an earlier one left there.
        QCursor::setPos(-100, -100);
        window.show();
        window.activateWindow();
        field->setFocus();
    }
    // Closes a menu the test left open, also when a check failed and returned early. Otherwise the
    // check in init() would fail for the next row.
    ~ChartInWindow() { menu()->hide(); }

    QMenu* menu() const { return w.chart.contextMenu().menu(); }
    // Moves the real cursor and also sends the widget a move event, so that the global pointer
    // position and the events the widget has seen agree.
    void pointerOver(QWidget* widget)
    {
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        QTest::mouseMove(widget, widget->rect().center());
    }

    QWidget window; // before the chart, which leaves it when it goes
    WindowChart w;
    // Owned by the window, which deletes it as its child. The window is declared first and so
    // already exists when this is built.
    QLineEdit* field = new QLineEdit(&window);
};

// Drops the mnemonic marks, so that item texts can be compared whatever letter is marked.
QString plain(const QAction* action)
{
    return action->text().remove(QLatin1Char('&'));
}

} // namespace

// QtTest calls the private slots by name: a slot ending in _data fills the table for the slot it
// is named after, which then runs once for each row.
class ChartMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void mouseGestures_data();
    void mouseGestures();
    void menuKeysOnlyWhileThePointerIsOverTheChart_data();
    void menuKeysOnlyWhileThePointerIsOverTheChart();
    void screenReaderShowMenuAction();
    void itemsAndShortcuts();
    void saveShortcutsWorkFromAnyControl_data();
    void saveShortcutsWorkFromAnyControl();
    void undoZoomOnlyWhileZoomedOrPanned();
    void windowAddsItemsBelowTheChartsOwn();
};

// Runs before each test function and each row of its table. An open popup would receive the mouse
// and key events meant for the chart or the field.
void ChartMenuTest::init()
{
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void ChartMenuTest::mouseGestures_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("start"); // from the plot area's centre
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("panned");
    // The rows are built from the threshold itself, so they stay on either side of it if its value
    // changes.
    const int t = MouseDrag::ZoomThreshold;
    QTest::newRow("right click in the plot area")
        << Qt::RightButton << QPoint() << QPoint() << true << false;
    // The offset of -1000 lands far above the chart; mouseGestures() brings it back to y = 2, on
    // the title.
    QTest::newRow("right click on the title, outside the plot area")
        << Qt::RightButton << QPoint(0, -1000) << QPoint() << true << false;
    // Moving by t both ways is about 1.41 t along the diagonal and still opens the menu, so the
    // threshold holds for each direction on its own. The small move has panned the chart all the
    // same.
    QTest::newRow("right press moved within the threshold")
        << Qt::RightButton << QPoint() << QPoint(t, -t) << true << true;
    QTest::newRow("right drag past the threshold pans only")
        << Qt::RightButton << QPoint() << QPoint(t + 1, 0) << false << true;
    QTest::newRow("left click") << Qt::LeftButton << QPoint() << QPoint() << false << false;
}

void ChartMenuTest::mouseGestures()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, start);
    QFETCH(QPoint, delta);
    QFETCH(bool, menu);
    QFETCH(bool, panned);
    ChartInWindow c;
    TChart& chart = c.w.chart;
    QPoint from = chart.plotArea().center() + start;
    from.setY(std::max(from.y(), 2)); // the title's lines, above the plot area
    QTest::mousePress(&chart, button, {}, from);
    // A plain click sends no move at all, as even a move to the same place would be a different
    // sequence of events.
    if (!delta.isNull())
        QTest::mouseMove(&chart, from + delta);
    QTest::mouseRelease(&chart, button, {}, from + delta);
    QCOMPARE(c.menu()->isVisible(), menu);
    // isZoomed() is true after a pan too, not only after a zoom.
    QCOMPARE(chart.isZoomed(), panned);
    // Looks two pixels in from the pointer, as the menu's corner lies at the pointer and its edge
    // should not decide the result.
    if (menu) // opens where the button went up
        QVERIFY(c.menu()->geometry().contains(chart.mapToGlobal(from + delta) + QPoint(2, 2)));
}

void ChartMenuTest::menuKeysOnlyWhileThePointerIsOverTheChart_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Menu") << QKeyCombination(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
}

// The same key goes to the same focused field twice. Only the pointer's place differs, so that
// alone must decide whether the menu opens.
void ChartMenuTest::menuKeysOnlyWhileThePointerIsOverTheChart()
{
    QFETCH(QKeyCombination, key);
    ChartInWindow c;
    // The focus check at the end needs an active window, since focusWidget() is null while the
    // application has none.
    QVERIFY(QTest::qWaitForWindowActive(&c.window));
    c.pointerOver(c.field);
    QTest::keyClick(c.field, key.key(), key.keyboardModifiers());
    QVERIFY(!c.menu()->isVisible());

    c.pointerOver(&c.w.chart);
    QTest::keyClick(c.field, key.key(), key.keyboardModifiers());
    QVERIFY(c.menu()->isVisible());
    // Opened by key, the menu only has to start somewhere inside the chart.
    QVERIFY(c.w.chart.rect().contains(c.w.chart.mapFromGlobal(c.menu()->pos())));
    QCOMPARE(QApplication::focusWidget(), c.field); // in the menu, but the field keeps it
}

// Opens the menu through the accessibility interface, as a screen reader would, with no mouse or
// key event involved.
void ChartMenuTest::screenReaderShowMenuAction()
{
    ChartInWindow c;
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&c.w.chart);
    QVERIFY(chart != nullptr);
    QAccessibleActionInterface* actions = chart->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(c.menu()->isVisible());
}

void ChartMenuTest::itemsAndShortcuts()
{
    ChartInWindow c;
    const ChartMenu& menu = c.w.chart.contextMenu();
    QStringList items;
    for (const QAction* action : c.menu()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : plain(action));
    QCOMPARE(items,
             QStringList({"Copy Image", "Save Image\u2026", "Copy Values", "Save Values\u2026", "-",
                          "Undo Zoom", "Show Exact Expectation"}));
    QVERIFY(menu.showExactExpectation()->isCheckable());
    QVERIFY(!menu.showExactExpectation()->isChecked());
    QCOMPARE(menu.saveImage()->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(menu.saveValues()->shortcut(), QKeySequence("Ctrl+Shift+S"));

    // Every mnemonic is its own, and no shortcut is one a text field's editing takes.
    QSet<QChar> mnemonics;
    for (const QAction* action : c.menu()->actions()) {
        if (action->isSeparator())
            continue;
        const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
        // Comes before at(amp + 1): without a mark, amp is -1 and the item's first letter would
        // pass as its mnemonic.
        QVERIFY2(amp >= 0, qPrintable(action->text()));
        // Mnemonics ignore case, so "S" and "s" would clash.
        const QChar key = action->text().at(amp + 1).toLower();
        QVERIFY2(!mnemonics.contains(key), qPrintable(action->text()));
        mnemonics.insert(key);
        // keyBindings() gives every key the platform binds to an editing command, not just the
        // main one. Items without a shortcut pass.
        for (const auto editKey :
             {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
              QKeySequence::Redo, QKeySequence::SelectAll, QKeySequence::Delete,
              QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
              QKeySequence::DeleteEndOfLine, QKeySequence::MoveToStartOfLine})
            for (const QKeySequence& taken : QKeySequence::keyBindings(editKey))
                QVERIFY2(action->shortcut().isEmpty() || action->shortcut() != taken,
                         qPrintable(taken.toString()));
    }
}

void ChartMenuTest::saveShortcutsWorkFromAnyControl_data()
{
    QTest::addColumn<bool>("values");
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Save Image: Ctrl+S") << false << QKeyCombination(Qt::ControlModifier, Qt::Key_S);
    QTest::newRow("Save Values: Ctrl+Shift+S")
        << true << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S);
}

void ChartMenuTest::saveShortcutsWorkFromAnyControl()
{
    QFETCH(bool, values);
    QFETCH(QKeyCombination, key);
    ChartInWindow c;
    // Qt matches a window's shortcuts only while that window is active.
    QVERIFY(QTest::qWaitForWindowActive(&c.window));
    const ChartMenu& menu = c.w.chart.contextMenu();
    QSignalSpy image(menu.saveImage(), &QAction::triggered);
    QSignalSpy valuesSpy(menu.saveValues(), &QAction::triggered);
    c.pointerOver(c.field); // not over the chart, and the focus in the field
    QTest::keyClick(c.field, key.key(), key.keyboardModifiers());
    // Counting both spies shows that the key triggers its own action exactly once and leaves the
    // other alone, although the two shortcuts differ only by Shift.
    QCOMPARE(image.count(), values ? 0 : 1);
    QCOMPARE(valuesSpy.count(), values ? 1 : 0);
    QVERIFY(c.field->text().isEmpty()); // the field did not take the key as well
}

void ChartMenuTest::undoZoomOnlyWhileZoomedOrPanned()
{
    ChartInWindow c;
    TChart& chart = c.w.chart;
    QAction* undo = chart.contextMenu().undoZoom();
    const QPoint centre = chart.plotArea().center();
    // Hides the menu first, because an open popup would take the next click. The item's state is
    // read after each opening, which is when it has to be right.
    const auto openMenu = [&] {
        c.menu()->hide();
        QTest::mouseClick(&chart, Qt::RightButton, {}, centre);
        QVERIFY(c.menu()->isVisible());
    };
    openMenu();
    QVERIFY(!undo->isEnabled());

    c.w.drag(Qt::LeftButton, centre - QPoint(60, 40), centre + QPoint(60, 40));
    QVERIFY(chart.isZoomed());
    openMenu();
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QVERIFY(!chart.isZoomed());
    // Back to following the data: ten points have x from 0 to 9.
    QCOMPARE(chart.bottomAxisMaximum(), 9.0);

    // A right drag pans instead of zooming, and Undo Zoom has to take that back as well.
    c.w.drag(Qt::RightButton, centre, centre + QPoint(40, 30));
    QVERIFY(chart.isZoomed());
    openMenu();
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QVERIFY(!chart.isZoomed());
    openMenu();
    QVERIFY(!undo->isEnabled());
}

void ChartMenuTest::windowAddsItemsBelowTheChartsOwn()
{
    ChartInWindow c;
    c.menu()->addSection(QStringLiteral("Window"));
    QAction* own = c.menu()->addAction(QStringLiteral("Own Item"));
    QTest::mouseClick(&c.w.chart, Qt::RightButton, {}, c.w.chart.plotArea().center());
    QVERIFY(c.menu()->isVisible());
    QCOMPARE(c.menu()->actions().last(), own);
    // Separators count as actions: four items and a separator come before Undo Zoom, so its index
    // is 5 and the additions have not moved it.
    QCOMPARE(c.menu()->actions().indexOf(c.w.chart.contextMenu().undoZoom()), 5);
}

QTEST_MAIN(ChartMenuTest)
#include "ChartMenuTest.moc"
