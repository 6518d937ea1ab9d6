// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TSpinEdit.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>

namespace {

// Checks a numeric spin field through its public calls and through real key, mouse, drop and focus
// events sent to it and its inner line editor. Two paths are kept apart throughout: text set,
// typed or pasted stays as it is and is converted when read, while setting a value, stepping with
// an arrow or leaving the field brings the number into the limits. Most tests take their rows from
// a matching data function, and the ones that need neighbours or an active window build a small
// form around the field. Held-arrow tests fire the repeat timer by hand, so a single one of them
// depends on real time for its repeats.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// A window holding a push button and a spin field in tab order, like the main window does.
struct Form {
    // Declared first so that it exists when the child widgets below take its address as their
    // parent. The window owns them and deletes them when the form goes out of scope.
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Start"), &window);
    TSpinEdit* spin = new TSpinEdit(&window);
    QPushButton* after = new QPushButton(QStringLiteral("Next"), &window);

    // Expects min to be no greater than max. Setting one limit past the other drags the other
    // along, so a reversed pair would end with both limits equal to max.
    Form(std::int32_t min, std::int32_t max, std::int32_t value)
    {
        button->setGeometry(16, 8, 80, 25);
        spin->setGeometry(16, 40, 57, 22);
        after->setGeometry(16, 70, 80, 25);
        spin->setMinValue(min);
        spin->setMaxValue(max);
        spin->setIncrement(1);
        // Comes after both limits because the value is clamped as it is set; earlier, it would be
        // checked against the limits the field started with.
        spin->setValue(value);
        // The two calls chain button, spin, after, which gives Tab and Backtab a neighbour on
        // either side from which to enter the field.
        QWidget::setTabOrder(button, spin);
        QWidget::setTabOrder(spin, after);
    }

    // Needed by tests that ask hasFocus() or move real focus, since a widget reports focus only
    // while its window is active. Returns false if activation does not come before the wait times
    // out, so callers wrap it in QVERIFY.
    bool showActive()
    {
        window.resize(200, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

// Counts the key presses that reach the object it watches.
class KeyPressCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++count;
        // Returning false lets the press go on to the watched object, so counting does not change
        // what the key would do there.
        return false;
    }
};

// Selects how a test brings foreign text into the field: through the clipboard and Ctrl+V, or
// through DropText.
enum class Arrival { Paste, Drop };

// Drops text from another program (a drag with no source in this one) at `x` in the field's
// editor; true when the field took it as a copy, which leaves the source its text.
bool DropText(TSpinEdit& spin, const QString& text, int x)
{
    // Lives on the stack, which is enough because both events are delivered synchronously before
    // this function returns.
    QMimeData data;
    data.setText(text);
    QLineEdit* editor = spin.lineEdit();
    const QPoint at(x, editor->height() / 2);
    // The enter event precedes the drop, as in a real drag. Copy and move are both offered, so the
    // check on the final action can tell which one the field chose.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &drop);
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

// Finds the timer by its object name among the direct children of the field, so renaming or
// reparenting it breaks the tests here. The result is null when there is no match.
QTimer* RepeatTimerOf(TSpinEdit& spin)
{
    return spin.findChild<QTimer*>(QStringLiteral("repeatTimer"), Qt::FindDirectChildrenOnly);
}

// Emits the timeout signal by name through the meta-object, which runs the connected slots at once
// without waiting for the interval. A failed QVERIFY leaves only this helper: the test is marked
// as failed, but the caller carries on.
void FireTimer(QTimer* timer)
{
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace

class TSpinEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fixes the default locale before each row, so rows that expect a point as the decimal
    // separator do not depend on the machine's settings. The matching cleanup also runs after a
    // failed row, which keeps a locale set by one test from reaching the next.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void valueConvertsText_data();
    void valueConvertsText();
    void unconvertibleTextReadsCurrentMinimum();

    void setValueClamps_data();
    void setValueClamps();
    void limitsStayOrdered();

    void typing_data();
    void typing();
    void decimalSeparatorFollowsLocale_data();
    void decimalSeparatorFollowsLocale();
    void refusedKeysStopAtTheField_data();
    void refusedKeysStopAtTheField();
    void pasteIsNotFiltered();
    void arrivingTextLosesControlCharacters_data();
    void arrivingTextLosesControlCharacters();
    void dropAppliesLeavingRuleUnlessFocused_data();
    void dropAppliesLeavingRuleUnlessFocused();

    void leavingFieldClampsText_data();
    void leavingFieldClampsText();
    void focusOutReasons_data();
    void focusOutReasons();

    void steps_data();
    void steps();
    void pressingArrowFocusesFieldAndStepsOnRelease();
    void releaseOffArrowDoesNotStep();
    void holdingArrowRepeats();
    void heldArrowRepeatsInRealTime();

    void keyboardEntrySelectsAll_data();
    void keyboardEntrySelectsAll();
};

// Rows for a field limited to 2..100000. An expected 2 therefore means that the text did not
// convert, while results such as 0, -7 and 999999 show that conversion itself does not clamp.
void TSpinEditTest::valueConvertsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::int32_t>("expected");

    QTest::newRow("plain") << "500" << 500;
    QTest::newRow("leading blanks") << "   42" << 42;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("minus") << "-7" << -7;
    QTest::newRow("blanks then sign") << "  -13" << -13;
    QTest::newRow("leading zeros") << "0000000000000012" << 12;
    QTest::newRow("zero below range") << "0" << 0;
    QTest::newRow("above range not clamped") << "999999" << 999999;
    QTest::newRow("int32 max") << "2147483647" << Int32Max;
    QTest::newRow("int32 min") << "-2147483648" << Int32Min;
    // One past the largest 32-bit value counts as unconvertible and reads as the minimum; it
    // neither wraps to a negative number nor saturates.
    QTest::newRow("just above int32") << "2147483648" << 2;
    QTest::newRow("just below int32") << "-2147483649" << 2;
    QTest::newRow("far above int32") << "99999999999999999999" << 2;
    // Hexadecimal is accepted after $, x, X, 0x or 0X, with blanks and then a sign allowed before
    // the prefix. Here $1F is 1 * 16 + 15 = 31.
    QTest::newRow("hex dollar") << "$1F" << 31;
    QTest::newRow("hex x") << "x1f" << 31;
    QTest::newRow("hex X") << "X1F" << 31;
    QTest::newRow("hex 0x") << "0x10" << 16;
    QTest::newRow("hex 0X mixed case") << "0XfF" << 255;
    QTest::newRow("hex after blanks") << "  $A" << 10;
    QTest::newRow("hex with plus") << "+$A" << 10;
    QTest::newRow("hex with minus") << "-0x10" << -16;
    QTest::newRow("hex int32 max") << "$7FFFFFFF" << Int32Max;
    // The magnitude 80000000 hex is 2147483648, which fits only with the minus sign. The next row
    // has the same digits without the sign and must fail, so the range check has to take the sign
    // into account.
    QTest::newRow("hex int32 min") << "-$80000000" << Int32Min;
    QTest::newRow("hex just above int32") << "$80000000" << 2;
    QTest::newRow("hex all ones") << "$FFFFFFFF" << 2;
    QTest::newRow("hex leading zeros") << "$000000000001" << 1;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("blanks only") << "   " << 2;
    QTest::newRow("lone minus") << "-" << 2;
    QTest::newRow("lone plus") << "+" << 2;
    QTest::newRow("lone dollar") << "$" << 2;
    QTest::newRow("lone 0x") << "0x" << 2;
    QTest::newRow("decimal point") << "5.0" << 2;
    QTest::newRow("decimal comma") << "5,0" << 2;
    QTest::newRow("trailing blank") << "5 " << 2;
    QTest::newRow("blank after sign") << "- 5" << 2;
    QTest::newRow("two signs") << "+-5" << 2;
    QTest::newRow("sign after hex prefix") << "$-5" << 2;
    QTest::newRow("trailing junk") << "12a" << 2;
    QTest::newRow("hex digits without prefix") << "1F" << 2;
    QTest::newRow("two hex prefixes") << "x0x1" << 2;
    QTest::newRow("leading tab") << "\t5" << 2;
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << 2;
    QTest::newRow("fullwidth digit") << QString(QChar(0xFF15)) << 2;
    // The explicit length of 3 keeps the NUL and the digit after it in the string; without it the
    // view would end at the NUL and the row would test a plain 5.
    QTest::newRow("embedded nul") << QStringView(u"5\u00005", 3).toString() << 2;
}

void TSpinEditTest::valueConvertsText()
{
    QFETCH(QString, text);
    QFETCH(std::int32_t, expected);

    TSpinEdit spin;
    spin.setMinValue(2);
    spin.setMaxValue(100000);
    spin.setText(text);
    QCOMPARE(spin.Value(), expected);
    // Reading the value must leave the text alone, so blanks, prefixes and leading zeros are still
    // there afterwards.
    QCOMPARE(spin.text(), text);
}

// The fallback is looked up at each read and not stored with the text: the same "abc" reads -40
// first and 7 once the minimum has moved.
void TSpinEditTest::unconvertibleTextReadsCurrentMinimum()
{
    TSpinEdit spin;
    spin.setMinValue(-40);
    spin.setMaxValue(40);
    spin.setText(QStringLiteral("abc"));
    QCOMPARE(spin.Value(), -40);
    spin.setMinValue(7);
    QCOMPARE(spin.Value(), 7);
}

// Limits are 2..52 for these rows. The two int32 extremes check that clamping works by comparison
// over the whole range of the type.
void TSpinEditTest::setValueClamps_data()
{
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("inside") << 50 << "50";
    QTest::newRow("at max") << 52 << "52";
    QTest::newRow("above max") << 60 << "52";
    QTest::newRow("below min") << 1 << "2";
    QTest::newRow("int32 max") << Int32Max << "52";
    QTest::newRow("int32 min") << Int32Min << "2";
}

void TSpinEditTest::setValueClamps()
{
    QFETCH(std::int32_t, value);
    QFETCH(QString, expected);

    TSpinEdit spin;
    spin.setMinValue(2);
    spin.setMaxValue(52);
    spin.setValue(value);
    QCOMPARE(spin.text(), expected);
}

void TSpinEditTest::limitsStayOrdered()
{
    TSpinEdit spin;
    spin.setMinValue(2);
    spin.setMaxValue(52);
    spin.setText(QStringLiteral("30"));

    // A minimum of 60 lies above the maximum of 52, so the maximum is raised to 60. The next call
    // goes the other way: a maximum of -5 pulls the minimum down to -5.
    spin.setMinValue(60);
    QCOMPARE(spin.MaxValue(), 60);
    spin.setMaxValue(-5);
    QCOMPARE(spin.MinValue(), -5);
    QCOMPARE(spin.text(), QStringLiteral("30"));

    // Both limits are now -5, so any value set ends up there. The "30" checked just before shows
    // that moving the limits alone does not rewrite the text.
    spin.setValue(100);
    QCOMPARE(spin.text(), QStringLiteral("-5"));
}

// Each row holds a recorded list of key events that is replayed on the editor. The filter judges
// single characters and not the whole text, which is why "+-" is accepted although it is no
// number.
void TSpinEditTest::typing_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("expected");

    auto keys = [](const QString& typed) {
        QTestEventList list;
        list.addKeyClicks(typed);
        return list;
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTestEventList list;
        list.addKeyClick(k, modifiers);
        return list;
    };

    QTest::newRow("digits") << "" << keys("0123456789") << "0123456789";
    QTest::newRow("signs") << "" << keys("+-") << "+-";
    QTest::newRow("decimal point") << "" << keys("1.5") << "1.5";
    QTest::newRow("letter refused") << "12" << keys("a") << "12";
    QTest::newRow("upper letter refused") << "12" << key(Qt::Key_A, Qt::ShiftModifier) << "12";
    QTest::newRow("blank refused") << "12" << keys(" ") << "12";
    // The dollar sign is refused from the keyboard although $ is a valid hex prefix when the text
    // is converted; such text gets in by paste, by drop or from code.
    QTest::newRow("dollar refused") << "12" << keys("$") << "12";
    QTest::newRow("comma refused") << "12" << keys(",") << "12";
    // A refused key drops out without disturbing its neighbours: 1 is entered, x is ignored and 2
    // is appended, giving "12".
    QTest::newRow("refused between accepted") << "" << keys("1x2") << "12";
    QTest::newRow("return refused") << "12" << key(Qt::Key_Return) << "12";
    QTest::newRow("keypad enter refused") << "12" << key(Qt::Key_Enter, Qt::KeypadModifier) << "12";
    QTest::newRow("keypad digit") << "1" << key(Qt::Key_5, Qt::KeypadModifier) << "15";
    QTest::newRow("backspace") << "123" << key(Qt::Key_Backspace) << "12";

    QTestEventList homeDelete;
    homeDelete.addKeyClick(Qt::Key_Home);
    homeDelete.addKeyClick(Qt::Key_Delete);
    QTest::newRow("home and delete") << "123" << homeDelete << "23";

    // Setting the text leaves the cursor at its end, so one step left puts it between 2 and 3 and
    // the 9 turns "123" into "1293".
    QTestEventList leftInsert;
    leftInsert.addKeyClick(Qt::Key_Left);
    leftInsert.addKeyClicks("9");
    QTest::newRow("left then digit") << "123" << leftInsert << "1293";

    QTestEventList selectAllType;
    selectAllType.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    selectAllType.addKeyClicks("7");
    QTest::newRow("ctrl+a then digit") << "123" << selectAllType << "7";

    QTestEventList cutUndo;
    cutUndo.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    cutUndo.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    // Copied before the undo key is added, so cutUndo keeps just select-all and cut for its own
    // row. The pair shows that the key filter lets editing shortcuts through.
    QTestEventList cutThenUndo = cutUndo;
    cutThenUndo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("ctrl+x") << "123" << cutUndo << "";
    QTest::newRow("ctrl+x then ctrl+z") << "123" << cutThenUndo << "123";

    QTestEventList copyPaste;
    copyPaste.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    copyPaste.addKeyClick(Qt::Key_C, Qt::ControlModifier);
    // End clears the selection and moves the cursor behind the text, so the paste appends and
    // gives "1212"; with the selection still in place it would replace "12" by itself.
    copyPaste.addKeyClick(Qt::Key_End);
    copyPaste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("ctrl+c then ctrl+v") << "12" << copyPaste << "1212";
}

void TSpinEditTest::typing()
{
    QFETCH(QString, initial);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, expected);

    TSpinEdit spin;
    spin.setText(initial);
    // The keys go straight to the inner editor, so the field needs neither a visible window nor
    // focus.
    keys.simulate(spin.lineEdit());
    QCOMPARE(spin.text(), expected);
}

void TSpinEditTest::decimalSeparatorFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("point locale") << QLocale::c() << "1.5";
    QTest::newRow("comma locale") << QLocale(QLocale::German, QLocale::Germany) << "1,5";
}

void TSpinEditTest::decimalSeparatorFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    // Set before the field is built, so the test holds whether the separator is looked up at
    // construction or at each key press.
    QLocale::setDefault(locale);
    TSpinEdit spin;
    spin.setText(QString());
    // Types both separators in a row, and the one foreign to the locale is dropped: "1.5" with a
    // point locale, "1,5" with a comma locale. Neither text converts, so the value reads as the
    // minimum.
    QTest::keyClicks(spin.lineEdit(), QStringLiteral("1.,5"));
    QCOMPARE(spin.text(), expected);
    QCOMPARE(spin.Value(), spin.MinValue());
}

// The last column counts the presses that travel up to the dialog. Zero means the field consumed
// the key, even though it did not use it.
void TSpinEditTest::refusedKeysStopAtTheField_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("pressesReachingDialog");

    QTest::newRow("return") << Qt::Key_Return << Qt::KeyboardModifiers() << 0;
    QTest::newRow("keypad enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 0;
    QTest::newRow("letter") << Qt::Key_Q << Qt::KeyboardModifiers() << 0;
    QTest::newRow("blank") << Qt::Key_Space << Qt::KeyboardModifiers() << 0;
    // A key the editor ignores still travels on to the window; shows the counter sees presses.
    QTest::newRow("escape passes on") << Qt::Key_Escape << Qt::KeyboardModifiers() << 1;
}

void TSpinEditTest::refusedKeysStopAtTheField()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, pressesReachingDialog);

    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* spin = new TSpinEdit(&dialog);
    auto* defaultButton = new QPushButton(QStringLiteral("Start"), &dialog);
    layout->addWidget(spin);
    layout->addWidget(defaultButton);
    // A Return or Enter that reached the dialog would click this default button, so the click
    // count shows the practical result of a leaked key next to the raw press count.
    defaultButton->setDefault(true);
    int clicks = 0;
    connect(defaultButton, &QPushButton::clicked, [&clicks] { ++clicks; });
    KeyPressCounter counter;
    // An ignored key press is passed on from widget to parent. Watching the dialog alone counts
    // such a press once, however many widgets it crossed on the way.
    dialog.installEventFilter(&counter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    spin->setValue(50);

    QTest::keyClick(spin->lineEdit(), key, modifiers);
    QCOMPARE(spin->text(), QStringLiteral("50"));
    QCOMPARE(counter.count, pressesReachingDialog);
    QCOMPARE(clicks, 0);
}

void TSpinEditTest::pasteIsNotFiltered()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("$1F"));
    // Reads the text back first, because some platform plugins provide no working clipboard; there
    // the test is skipped rather than failed.
    if (clipboard->text() != QStringLiteral("$1F"))
        QSKIP("this platform has no clipboard");

    TSpinEdit spin;
    spin.setMinValue(2);
    spin.setMaxValue(52);
    spin.setValue(50);
    // With everything selected the paste replaces "50" instead of adding to it. The dollar sign
    // and the letter, both refused as typed keys, stay in the text and convert to 31.
    spin.lineEdit()->selectAll();
    QTest::keyClick(spin.lineEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(spin.text(), QStringLiteral("$1F"));
    QCOMPARE(spin.Value(), 31);
}

// Rows pair the arriving text with what must remain and what that converts to. The limits are
// 2..100000, so a value of 2 marks text that still does not convert after the control characters
// are gone, such as "123abc".
void TSpinEditTest::arrivingTextLosesControlCharacters_data()
{
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<std::int32_t>("value");

    const struct {
        const char* name;
        QString arriving;
        QString expected;
        std::int32_t value;
    } texts[] = {
        {"NUL before letters", QStringLiteral("12") + QChar(0) + QStringLiteral("3abc"),
         QStringLiteral("123abc"), 2},
        {"NUL between digits", QStringLiteral("12") + QChar(0) + QStringLiteral("34"),
         QStringLiteral("1234"), 1234},
        {"tab and line end", QStringLiteral("\t17\r\n"), QStringLiteral("17"), 17},
        {"delete and next line", QStringLiteral(u"4\u007f\u00855"), QStringLiteral("45"), 45},
        // A format character is no control character: shown as it is, it does not convert.
        {"zero-width space kept", QStringLiteral(u"4\u200b5"), QStringLiteral(u"4\u200b5"), 2},
    };
    // Crosses the two ways of arrival with the five texts, giving ten rows that hold paste and
    // drop to the same result.
    for (const auto& [name, arrival] :
         {std::pair{"paste", Arrival::Paste}, std::pair{"drop", Arrival::Drop}})
        for (const auto& text : texts)
            QTest::addRow("%s, %s", name, text.name)
                << arrival << text.arriving << text.expected << text.value;
}

// What the field shows, what a screen reader reads and what converts are one text.
void TSpinEditTest::arrivingTextLosesControlCharacters()
{
    QFETCH(Arrival, arrival);
    QFETCH(QString, arriving);
    QFETCH(QString, expected);
    QFETCH(std::int32_t, value);

    Form form(2, 100000, 50);
    QVERIFY(form.showActive());
    // With the focus in the editor the drop case is not clamped on arrival, so both branches
    // compare the filtered text itself.
    form.spin->lineEdit()->setFocus(Qt::MouseFocusReason);
    form.spin->setText(QString());
    if (arrival == Arrival::Paste) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(arriving);
        if (clipboard->text() != arriving)
            QSKIP("this platform has no clipboard");
        QTest::keyClick(form.spin->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    } else {
        QVERIFY(DropText(*form.spin, arriving, 1));
    }
    QCOMPARE(form.spin->text(), expected);
    QCOMPARE(form.spin->Value(), value);
}

// "expected" is the text right after the drop and "afterLeaving" the text once the focus has gone
// to the last button. They differ only in the focused row, where clamping waits until the field is
// left.
void TSpinEditTest::dropAppliesLeavingRuleUnlessFocused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("above the range") << ""
                                     << "100005" << false << false << "100000"
                                     << "100000";
    QTest::newRow("below the range") << ""
                                     << "1" << false << false << "2"
                                     << "2";
    QTest::newRow("inside kept") << ""
                                 << "17" << false << false << "17"
                                 << "17";
    QTest::newRow("not a number kept") << ""
                                       << "abc" << false << false << "abc"
                                       << "abc";
    QTest::newRow("at the start") << "500"
                                  << "1" << false << false << "1500"
                                  << "1500";
    QTest::newRow("at the end") << "500"
                                << "1" << true << false << "5001"
                                << "5001";
    // The rule looks at the joined text and not at the dropped piece: "50000" with "1" at its end
    // is 500001, which is brought down to 100000.
    QTest::newRow("above the range once joined") << "50000"
                                                 << "1" << true << false << "100000"
                                                 << "100000";
    // As typed text: the rule applies when the focus leaves.
    QTest::newRow("focused, above the range") << ""
                                              << "100005" << false << true << "100005"
                                              << "100000";
}

// A drop is an edit like a paste; Start reads the field without its focus leaving it.
void TSpinEditTest::dropAppliesLeavingRuleUnlessFocused()
{
    QFETCH(QString, before);
    QFETCH(QString, dropped);
    QFETCH(bool, atEnd);
    QFETCH(bool, focused);
    QFETCH(QString, expected);
    QFETCH(QString, afterLeaving);

    Form form(2, 100000, 50);
    QVERIFY(form.showActive());
    QLineEdit* editor = form.spin->lineEdit();
    form.spin->setText(before);
    // The cast gives both branches a common type, since a line edit pointer and a button pointer
    // do not convert to each other.
    QWidget* focus = focused ? static_cast<QWidget*>(editor) : form.button;
    focus->setFocus(Qt::MouseFocusReason);
    QVERIFY(focus->hasFocus());

    // The horizontal position chooses the insertion point: 1 lies before the first character, and
    // 2 pixels inside the right edge lies behind these short texts.
    QVERIFY(DropText(*form.spin, dropped, atEnd ? editor->width() - 2 : 1));
    QCOMPARE(form.spin->text(), expected);
    // In the unfocused rows this moves the focus between the two buttons without touching the
    // field, so the text must stay as the drop left it.
    form.after->setFocus(Qt::MouseFocusReason);
    QCOMPARE(form.spin->text(), afterLeaving);
}

// "readAtClick" is the value the button's handler sees. Texts that do not convert, such as "" and
// "1.5", are left as they are and read as the minimum of 2.
void TSpinEditTest::leavingFieldClampsText_data()
{
    QTest::addColumn<std::int32_t>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<std::int32_t>("readAtClick");

    QTest::newRow("above max") << 52 << "60"
                               << "52" << 52;
    QTest::newRow("one") << 52 << "1"
                         << "2" << 2;
    QTest::newRow("zero") << 52 << "0"
                          << "2" << 2;
    QTest::newRow("negative") << 52 << "-5"
                              << "2" << 2;
    QTest::newRow("int32 min") << 52 << "-2147483648"
                               << "2" << 2;
    // $FF is 255, above 52, so the text is replaced by the decimal limit. The next row's $10 is 16
    // and in range, so it keeps its hexadecimal spelling.
    QTest::newRow("hex above max") << 52 << "$FF"
                                   << "52" << 52;
    QTest::newRow("hex inside kept") << 52 << "$10"
                                     << "$10" << 16;
    QTest::newRow("inside kept") << 52 << "17"
                                 << "17" << 17;
    QTest::newRow("empty kept") << 52 << ""
                                << "" << 2;
    QTest::newRow("decimal kept") << 52 << "1.5"
                                  << "1.5" << 2;
    QTest::newRow("far above shuffle max") << 100000 << "999999"
                                           << "100000" << 100000;
}

void TSpinEditTest::leavingFieldClampsText()
{
    QFETCH(std::int32_t, max);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(std::int32_t, readAtClick);

    Form form(2, max, 50);
    QVERIFY(form.showActive());
    // No row expects -1, so a click that never reaches the handler shows up as a failure.
    std::int32_t read = -1;
    connect(form.button, &QPushButton::clicked, [&] { read = form.spin->Value(); });

    form.spin->lineEdit()->setFocus(Qt::MouseFocusReason);
    QVERIFY(form.spin->lineEdit()->hasFocus());
    form.spin->setText(typed);

    // The press moves the focus to the button and the clicked signal follows on release. That
    // order means the field is already clamped when the handler reads it: "60" reads as 52, not
    // 60.
    QTest::mouseClick(form.button, Qt::LeftButton);
    QVERIFY(form.button->hasFocus());
    QCOMPARE(form.spin->text(), expected);
    QCOMPARE(read, readAtClick);
}

// All rows start from "60" with a maximum of 52, so "52" means the reason counted as leaving the
// field and "60" means it did not.
void TSpinEditTest::focusOutReasons_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mouse") << Qt::MouseFocusReason << "52";
    QTest::newRow("tab") << Qt::TabFocusReason << "52";
    QTest::newRow("backtab") << Qt::BacktabFocusReason << "52";
    QTest::newRow("other") << Qt::OtherFocusReason << "52";
    // A context menu opening or another window taking over does not leave the field.
    QTest::newRow("popup") << Qt::PopupFocusReason << "60";
    QTest::newRow("active window") << Qt::ActiveWindowFocusReason << "60";
}

void TSpinEditTest::focusOutReasons()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(QString, expected);

    TSpinEdit spin;
    spin.setMinValue(2);
    spin.setMaxValue(52);
    spin.setText(QStringLiteral("60"));
    // A hand-made event sent to the editor lets the reason be chosen freely, including those for
    // popups and window changes that are hard to bring about in a test.
    QFocusEvent focusOut(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(spin.lineEdit(), &focusOut);
    QCOMPARE(spin.text(), expected);
}

// A step takes the value as read, adds or subtracts the increment and clamps the result. From "60"
// both directions end at 52, since 61 and 59 are both above the maximum.
void TSpinEditTest::steps_data()
{
    QTest::addColumn<std::int32_t>("min");
    QTest::addColumn<std::int32_t>("max");
    QTest::addColumn<std::int32_t>("increment");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up") << 2 << 52 << 1 << "50" << true << "51";
    QTest::newRow("down") << 2 << 52 << 1 << "50" << false << "49";
    QTest::newRow("up at max") << 2 << 52 << 1 << "52" << true << "52";
    QTest::newRow("down at min") << 2 << 52 << 1 << "2" << false << "2";
    QTest::newRow("up above max") << 2 << 52 << 1 << "60" << true << "52";
    QTest::newRow("down above max") << 2 << 52 << 1 << "60" << false << "52";
    QTest::newRow("up below min") << 2 << 52 << 1 << "-7" << true << "2";
    // Empty text reads as the minimum, so a step up gives 2 + 1 = 3, and a step down gives 1,
    // which is clamped back to 2.
    QTest::newRow("up on empty") << 2 << 52 << 1 << "" << true << "3";
    QTest::newRow("down on empty") << 2 << 52 << 1 << "" << false << "2";
    QTest::newRow("up on decimal") << 2 << 52 << 1 << "1.5" << true << "3";
    QTest::newRow("up from hex") << 2 << 52 << 1 << "$10" << true << "17";
    QTest::newRow("increment past max") << 2 << 52 << 5 << "50" << true << "52";
    QTest::newRow("increment past min") << 2 << 52 << 5 << "4" << false << "2";
    QTest::newRow("up at int32 max")
        << Int32Min << Int32Max << 1 << "2147483647" << true << "2147483647";
    QTest::newRow("down at int32 min")
        << Int32Min << Int32Max << 1 << "-2147483648" << false << "-2147483648";
    // The exact result, -2147483648 - 2147483647 = -4294967295, does not fit in 32 bits. The sum
    // has to be formed in a wider type before clamping, or it would overflow.
    QTest::newRow("largest increment down from int32 min")
        << Int32Min << Int32Max << Int32Max << "-2147483648" << false << "-2147483648";
    // A negative increment is used as it stands, so stepping up lowers the value: 2147483647 +
    // (-2147483648) = -1, which is inside the limits.
    QTest::newRow("smallest increment up from int32 max")
        << Int32Min << Int32Max << Int32Min << "2147483647" << true << "-1";
}

// Every row is stepped twice, on fresh fields: once with the arrow key, once with a click.
void TSpinEditTest::steps()
{
    QFETCH(std::int32_t, min);
    QFETCH(std::int32_t, max);
    QFETCH(std::int32_t, increment);
    QFETCH(QString, initial);
    QFETCH(bool, up);
    QFETCH(QString, expected);

    for (const bool byKey : {true, false}) {
        // The initial value of 0 is a placeholder, replaced by the row's text below. A fresh form
        // keeps the key step from becoming the starting point of the click step.
        Form form(min, max, 0);
        form.spin->setIncrement(increment);
        form.spin->setText(initial);
        if (byKey) {
            QTest::keyClick(form.spin->lineEdit(), up ? Qt::Key_Up : Qt::Key_Down);
        } else {
            const QRect arrow = up ? form.spin->upButtonRect() : form.spin->downButtonRect();
            QVERIFY(!arrow.isEmpty());
            QTest::mouseClick(form.spin, Qt::LeftButton, {}, arrow.center());
        }
        // Compares by hand to add the input method to the message, which the row name alone would
        // not tell.
        QVERIFY2(form.spin->text() == expected,
                 qPrintable(
                     QStringLiteral("%1 gave %2").arg(byKey ? "key" : "click", form.spin->text())));
    }
}

// The press only moves the focus, and the step comes with the release, so the text is checked
// between the two.
void TSpinEditTest::pressingArrowFocusesFieldAndStepsOnRelease()
{
    Form form(2, 52, 50);
    QVERIFY(form.showActive());
    form.button->setFocus(Qt::OtherFocusReason);
    const QRect up = form.spin->upButtonRect();
    const QRect down = form.spin->downButtonRect();
    QVERIFY(!up.isEmpty());
    QVERIFY(!down.isEmpty());
    QVERIFY(!up.intersects(down));

    QTest::mousePress(form.spin, Qt::LeftButton, {}, down.center());
    QVERIFY(form.spin->lineEdit()->hasFocus());
    QCOMPARE(form.spin->text(), QStringLiteral("50"));
    QTest::mouseRelease(form.spin, Qt::LeftButton, {}, down.center());
    QCOMPARE(form.spin->text(), QStringLiteral("49"));
    QVERIFY(!RepeatTimerOf(*form.spin)->isActive());

    // A quick click leaves no repeat behind.
    QTest::mouseClick(form.spin, Qt::LeftButton, {}, up.center());
    QCOMPARE(form.spin->text(), QStringLiteral("50"));
    // Waits 800 ms, twice the delay before the first repeat, so a timer left running by the click
    // would have changed the text by then.
    QTest::qWait(2 * int(TSpinEdit::RepeatDelay.count()));
    QCOMPARE(form.spin->text(), QStringLiteral("50"));
}

void TSpinEditTest::releaseOffArrowDoesNotStep()
{
    Form form(2, 52, 50);
    const QRect up = form.spin->upButtonRect();
    // 20 pixels left of the arrow at the same height, so only the horizontal move takes the
    // pointer off it.
    const QPoint outside(up.left() - 20, up.center().y());
    QVERIFY(!up.contains(outside));

    QTest::mousePress(form.spin, Qt::LeftButton, {}, up.center());
    // The move is sent while the button is still held, so the release lands off the arrow: the
    // step is dropped and the repeat timer is stopped as well.
    QTest::mouseMove(form.spin, outside);
    QTest::mouseRelease(form.spin, Qt::LeftButton, {}, outside);
    QCOMPARE(form.spin->text(), QStringLiteral("50"));
    QVERIFY(!RepeatTimerOf(*form.spin)->isActive());

    // The other mouse buttons do nothing on an arrow.
    QTest::mouseClick(form.spin, Qt::RightButton, {}, up.center());
    QCOMPARE(form.spin->text(), QStringLiteral("50"));
}

// Follows one press through its phases with hand-fired timeouts: 10 at the press, 11 and 12 by
// repeats, 12 while off the arrow, 13 when back on it and 14 at the release.
void TSpinEditTest::holdingArrowRepeats()
{
    QCOMPARE(TSpinEdit::RepeatDelay, std::chrono::milliseconds(400));
    QCOMPARE(TSpinEdit::RepeatInterval, std::chrono::milliseconds(100));

    Form form(2, 100000, 10);
    QTimer* timer = RepeatTimerOf(*form.spin);
    QVERIFY(timer);
    const QPoint on = form.spin->upButtonRect().center();
    const QPoint off(form.spin->upButtonRect().left() - 20, on.y());

    QTest::mousePress(form.spin, Qt::LeftButton, {}, on);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->intervalAsDuration(), TSpinEdit::RepeatDelay);
    QCOMPARE(form.spin->text(), QStringLiteral("10"));

    // The first timeout both steps and shortens the interval from the 400 ms delay to the 100 ms
    // repeat rate, while the timer goes on running.
    FireTimer(timer);
    QCOMPARE(form.spin->text(), QStringLiteral("11"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->intervalAsDuration(), TSpinEdit::RepeatInterval);
    FireTimer(timer);
    QCOMPARE(form.spin->text(), QStringLiteral("12"));

    // Off the arrow the repeat pauses; back on it, it goes on.
    QTest::mouseMove(form.spin, off);
    FireTimer(timer);
    QCOMPARE(form.spin->text(), QStringLiteral("12"));
    QTest::mouseMove(form.spin, on);
    FireTimer(timer);
    QCOMPARE(form.spin->text(), QStringLiteral("13"));

    // The release over the arrow is the click's own step.
    QTest::mouseRelease(form.spin, Qt::LeftButton, {}, on);
    QCOMPARE(form.spin->text(), QStringLiteral("14"));
    QVERIFY(!timer->isActive());
}

void TSpinEditTest::heldArrowRepeatsInRealTime()
{
    Form form(2, 100000, 10);
    QTest::mousePress(form.spin, Qt::LeftButton, {}, form.spin->upButtonRect().center());
    // Reaching 12 from 10 takes two timeouts, so both the initial delay and the shorter interval
    // must work by themselves. At the set times that is about half a second; the 10 seconds leave
    // room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(form.spin->Value() >= 12, 10000);
    QTest::mouseRelease(form.spin, Qt::LeftButton, {}, form.spin->upButtonRect().center());
    // Taken after the release, which adds a step of its own. The number of repeats depends on
    // timing, so the test checks that the text stays the same for three more intervals and not
    // that it has a certain value.
    const QString released = form.spin->text();
    QTest::qWait(3 * int(TSpinEdit::RepeatInterval.count()));
    QCOMPARE(form.spin->text(), released);
}

void TSpinEditTest::keyboardEntrySelectsAll_data()
{
    QTest::addColumn<bool>("forward");

    QTest::newRow("tab") << true;
    QTest::newRow("backtab") << false;
}

void TSpinEditTest::keyboardEntrySelectsAll()
{
    QFETCH(bool, forward);

    Form form(2, 52, 50);
    QVERIFY(form.showActive());
    QLineEdit* editor = form.spin->lineEdit();
    // Selects just the "5" beforehand, so the full selection found at the end must come from
    // entering the field by keyboard.
    editor->setSelection(0, 1);
    // Tab enters from the button before the field and Backtab from the one after it, following the
    // tab order set up by the form.
    QWidget* from = forward ? static_cast<QWidget*>(form.button) : form.after;
    from->setFocus(Qt::OtherFocusReason);
    QVERIFY(from->hasFocus());

    QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab);
    QVERIFY(editor->hasFocus());
    QCOMPARE(editor->selectedText(), QStringLiteral("50"));
}

// Supplies a main function that creates the QApplication needed for widgets and runs the test
// slots. The generated moc code is included below it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TSpinEditTest)
#include "TSpinEditTest.moc"
