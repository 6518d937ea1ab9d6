// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The window as a screen reader finds it through Qt's accessibility interfaces: names,
// roles and descriptions, the labels tied to their fields, the spin fields' values, and
// the chart's values as text, pass by pass.

#include "WindowTestSupport.h"

#include "TChart.h"
#include "TMemo.h"
#include "TSpinEdit.h"
#include "TStaticText.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <cstdio>

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The control by the name the form gives it; "SpinEdit1.editor" is that field's editor,
// "Form1" the window itself.
QWidget* control(TForm1& form, const QString& name)
{
    if (name == QLatin1String("Form1"))
        return &form;
    const QStringList parts = name.split(QLatin1Char('.'));
    auto* widget = form.findChild<QWidget*>(parts.first(), Qt::FindDirectChildrenOnly);
    if (widget != nullptr && parts.size() == 2)
        if (auto* spin = qobject_cast<TSpinEdit*>(widget))
            return spin->lineEdit();
    return widget;
}

// The chart's lines as the description should give them, written independently of the
// chart's own formatting: printf's three decimals with the locale's separator.
QString expectedDescription(const QList<TLineSeries*>& lines)
{
    const QString point = QLocale().decimalPoint();
    QStringList texts;
    for (const TLineSeries* line : lines) {
        QStringList values;
        for (int i = 0; i < line->Count(); ++i) {
            char digits[64];
            std::snprintf(digits, sizeof digits, "%.3f", line->YValue(i));
            values.append(QStringLiteral("%1: %2")
                              .arg(line->XValue(i))
                              .arg(QString::fromLatin1(digits).replace(QLatin1Char('.'), point)));
        }
        texts.append(
            line->Title() + QStringLiteral(": ")
            + (values.isEmpty() ? QStringLiteral("no values") : values.join(QStringLiteral("; "))));
    }
    return texts.join(QLatin1Char('\n'));
}

// Gathers the accessibility events Qt sends while it is installed.
class EventRecorder {
public:
    EventRecorder() { previous_ = QAccessible::installUpdateHandler(&EventRecorder::record); }
    ~EventRecorder() { QAccessible::installUpdateHandler(previous_); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    struct Event {
        QAccessible::Event type;
        QObject* object;
        QString description; // what the object's description read when the event came
        qint64 atMs;
    };
    static QList<Event>& events()
    {
        static QList<Event> list;
        return list;
    }
    static QElapsedTimer& clock()
    {
        static QElapsedTimer timer;
        return timer;
    }
    int count(QAccessible::Event type, QObject* object) const
    {
        return static_cast<int>(
            std::count_if(events().begin(), events().end(),
                          [&](const Event& e) { return e.type == type && e.object == object; }));
    }

private:
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        events().append({event->type(), event->object(),
                         iface != nullptr ? iface->text(QAccessible::Description) : QString(),
                         clock().elapsed()});
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

class TForm1AccessibilityTest : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Stands in for the desktop's browser.
    void openUrl(const QUrl& url) { opened_.append(url); }

private:
    QList<QUrl> opened_;

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void controls_data();
    void controls();
    void whatTheFocusLandsOnHasAName();
    void labelsTieToTheirFields_data();
    void labelsTieToTheirFields();
    void creditLinePressedByAReader();
    void spinFieldValues();
    void chartBeforeAnyRun();
    void chartTextFollowsEveryPass_data();
    void chartTextFollowsEveryPass();
    void chartNoticesAreFewAndCurrent();
};

void TForm1AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("described");

    const auto row = [](const char* name, QAccessible::Role role, const QString& accessibleName,
                        bool described) {
        QTest::newRow(name) << QString::fromLatin1(name) << role << accessibleName << described;
    };
    row("Form1", QAccessible::Window, QStringLiteral("Card shuffling experiment"), false);
    // The numeric fields take their labels' words; the reader lands on their editors.
    row("SpinEdit1", QAccessible::SpinBox, QStringLiteral("Deck size"), true);
    row("SpinEdit1.editor", QAccessible::EditableText, QStringLiteral("Deck size"), true);
    row("SpinEdit2", QAccessible::SpinBox, QStringLiteral("Nbr Shuffles per run"), true);
    row("SpinEdit2.editor", QAccessible::EditableText, QStringLiteral("Nbr Shuffles per run"),
        true);
    row("ListBox1", QAccessible::List, QStringLiteral("Results"), true);
    row("Memo1", QAccessible::EditableText, QStringLiteral("Explanation"), true);
    row("Chart1", QAccessible::Chart,
        QStringLiteral("Average Shuffled Card Value (By position in deck)"), true);
    // Buttons and boxes are named by their own texts.
    row("StartBtn", QAccessible::Button, QStringLiteral("Start"), true);
    row("StopBtn", QAccessible::Button, QStringLiteral("Stop"), true);
    row("ResetBox", QAccessible::CheckBox, QStringLiteral("Reset deck after each shuffle"), true);
    row("ShowVarBox", QAccessible::CheckBox,
        QStringLiteral("Display 1st 100  cum. variance values"), true);
    row("ShowDetailbox", QAccessible::CheckBox, QStringLiteral("Display 1st 100 results"), true);
    row("Countlbl", QAccessible::StaticText, QStringLiteral("Nbr. of shuffles"), false);
    row("MeanLbl", QAccessible::StaticText, QStringLiteral("Mean card value:"), false);
    row("StaticText1", QAccessible::Link,
        QStringLiteral("Card shuffling experiment \u2014 made by the Card Shuffle developers"),
        true);
}

void TForm1AccessibilityTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    QFETCH(bool, described);

    OpenWindow window;
    QWidget* widget = control(*window, name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QAccessibleInterface* iface = accessible(widget);
    QVERIFY(iface != nullptr && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), accessibleName);
    if (described)
        QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), "no description");
    // Reachable from the window, as a reader walks the tree.
    QAccessibleInterface* parent = iface->parent();
    QVERIFY(parent != nullptr);
    QVERIFY(parent->indexOfChild(iface) >= 0);
    QVERIFY(parent->role() != QAccessible::Client || role == QAccessible::Window);
}

// Whatever the keyboard focus is on, the reader has a name to say: for the spin fields
// the focus sits on the editor, not on the field.
void TForm1AccessibilityTest::whatTheFocusLandsOnHasAName()
{
    OpenWindow window;
    window->StopBtn->show(); // in the round only during a run
    QStringList visited;
    for (int step = 0; step < 12; ++step) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QAccessibleInterface* iface = accessible(focus);
        QVERIFY(iface != nullptr);
        QVERIFY2(iface->state().focused, qPrintable(focus->objectName()));
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(),
                 qPrintable(QStringLiteral("nameless: %1 in %2")
                                .arg(focus->metaObject()->className(),
                                     focus->parentWidget()->objectName())));
        visited.append(name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY2(visited.contains(QStringLiteral("Deck size")), qPrintable(visited.join(", ")));
    QVERIFY2(visited.contains(QStringLiteral("Nbr Shuffles per run")),
             qPrintable(visited.join(", ")));
}

void TForm1AccessibilityTest::labelsTieToTheirFields_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("range");
    QTest::newRow("deck size") << "Label1"
                               << "SpinEdit1"
                               << "from 2 to 52";
    QTest::newRow("shuffles") << "Label2"
                              << "SpinEdit2"
                              << "from 2 to 100000";
}

void TForm1AccessibilityTest::labelsTieToTheirFields()
{
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, range);

    OpenWindow window;
    auto* labelWidget = window->findChild<QLabel*>(label);
    auto* fieldWidget = window->findChild<TSpinEdit*>(field);
    QCOMPARE(labelWidget->buddy(), fieldWidget);
    // The window's text keeps its colon; the name leaves it out.
    QVERIFY(labelWidget->text().endsWith(QLatin1Char(':')));
    QCOMPARE(accessible(fieldWidget)->text(QAccessible::Name) + QLatin1Char(':'),
             labelWidget->text());

    bool labelled = false;
    for (const auto& [other, relation] : accessible(fieldWidget)->relations(QAccessible::Label))
        labelled = labelled || other->object() == labelWidget;
    QVERIFY2(labelled, "the field is not reported as labelled by its label");
    bool labels = false;
    for (const auto& [other, relation] : accessible(labelWidget)->relations(QAccessible::Labelled))
        labels = labels || other->object() == fieldWidget;
    QVERIFY2(labels, "the label is not reported as labelling its field");

    // The description gives the range that the name cannot.
    QVERIFY2(accessible(fieldWidget)->text(QAccessible::Description).contains(range),
             qPrintable(accessible(fieldWidget)->text(QAccessible::Description)));
}

// The keyboard never reaches the credit line; a reader's press follows it all the same.
void TForm1AccessibilityTest::creditLinePressedByAReader()
{
    OpenWindow window;
    QSignalSpy clicks(window->StaticText1, &TStaticText::clicked);
    QAccessibleActionInterface* actions = accessible(window->StaticText1)->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(clicks.count(), 0);
    // Which page opens is the credit line tests' concern; here, that one is asked for.
    const QStringList schemes = {QStringLiteral("file"), QStringLiteral("http"),
                                 QStringLiteral("https")};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    opened_.clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(opened_.size(), 1);
}

void TForm1AccessibilityTest::spinFieldValues()
{
    OpenWindow window;
    QAccessibleValueInterface* value = accessible(window->SpinEdit2)->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 500);
    QCOMPARE(value->minimumValue().toInt(), 2);
    QCOMPARE(value->maximumValue().toInt(), 100000);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    QCOMPARE(accessible(window->SpinEdit2)->text(QAccessible::Value), QStringLiteral("500"));

    // A typed text counts as the field reads it, unclamped.
    window->SpinEdit2->setText(QStringLiteral("999999"));
    QCOMPARE(value->currentValue().toInt(), 999999);

    // A value set by a reader is clamped as the arrows clamp, and so is one past 32 bits;
    // a value that is no number changes nothing.
    const struct {
        QVariant set;
        const char* text;
    } cases[] = {
        {1234, "1234"},
        {QVariant::fromValue(qlonglong(1) << 40), "100000"},
        {-7, "2"},
        {QStringLiteral("many"), "2"},
    };
    for (const auto& c : cases) {
        value->setCurrentValue(c.set);
        QCOMPARE(window->SpinEdit2->text(), QString::fromLatin1(c.text));
    }
}

void TForm1AccessibilityTest::chartBeforeAnyRun()
{
    OpenWindow window;
    QCOMPARE(accessible(window->Chart1)->text(QAccessible::Description),
             QStringLiteral("Old Shuffle: no values\nNew Shuffle: no values"));
}

void TForm1AccessibilityTest::chartTextFollowsEveryPass_data()
{
    QTest::addColumn<int>("deckSize");
    QTest::addColumn<QString>("locale");
    QTest::newRow("2 cards") << 2 << "C";
    QTest::newRow("17 cards") << 17 << "C";
    QTest::newRow("52 cards, decimal comma") << 52 << "de_DE";
}

void TForm1AccessibilityTest::chartTextFollowsEveryPass()
{
    QFETCH(int, deckSize);
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));

    OpenWindow window;
    window->SpinEdit1->setValue(deckSize);
    window->SpinEdit2->setValue(12);
    window->ResetBox->setChecked(false);
    QAccessibleInterface* chart = accessible(window->Chart1);
    const QList<TLineSeries*> lines = {window->Series1, window->Series2};

    int checked = 0;
    EachPass each(*window, [&](int) {
        QCOMPARE(chart->text(QAccessible::Description), expectedDescription(lines));
        ++checked;
    });
    window->StartBtnClick();
    QCOMPARE(checked, 12);

    const QString text = chart->text(QAccessible::Description);
    QCOMPARE(text, expectedDescription(lines));
    const QStringList textLines = text.split(QLatin1Char('\n'));
    QCOMPARE(textLines.size(), 2);
    QVERIFY(textLines[0].startsWith(QStringLiteral("Old Shuffle: 0: ")));
    QVERIFY(textLines[1].startsWith(QStringLiteral("New Shuffle: 0: ")));
    QCOMPARE(textLines[0].count(QStringLiteral("; ")), deckSize - 1);
    if (locale == QLatin1String("de_DE"))
        QVERIFY2(text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('.')),
                 qPrintable(text.left(80)));
}

// With a reader listening, the chart says its values changed a few times a second at
// most, however fast the passes come, and once more after the last one; what the reader
// then reads is the chart's current content. Needs an active accessibility bridge, as
// under X with QT_LINUX_ACCESSIBILITY_ALWAYS_ON and a session bus that offers the
// accessibility bus.
void TForm1AccessibilityTest::chartNoticesAreFewAndCurrent()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QSKIP("accessibility is not switched on (run under with-accessibility-bus.sh)");
    OpenWindow window;
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000),
             "the accessibility bridge did not become active");

    EventRecorder recorder;
    EventRecorder::events().clear();
    EventRecorder::clock().start();
    window->SpinEdit1->setValue(52);
    window->SpinEdit2->setValue(3000);
    window->StartBtnClick();
    const qint64 runMs = EventRecorder::clock().elapsed();
    QCOMPARE(ShownPasses(*window), 3000);

    // The last notice comes within one interval of the run's end.
    const auto interval = TChart::AccessibleNoticeInterval.count();
    QTest::qWait(int(interval) * 2);
    const int notices = recorder.count(QAccessible::DescriptionChanged, window->Chart1);
    QVERIFY2(notices >= 1, "no notice of the chart's new values");
    QVERIFY2(notices <= 1 + runMs / interval + 1,
             qPrintable(QStringLiteral("%1 notices in %2 ms").arg(notices).arg(runMs)));
    const QString finalText = accessible(window->Chart1)->text(QAccessible::Description);
    QCOMPARE(finalText, expectedDescription({window->Series1, window->Series2}));
    for (auto it = EventRecorder::events().crbegin(); it != EventRecorder::events().crend(); ++it)
        if (it->type == QAccessible::DescriptionChanged && it->object == window->Chart1) {
            QCOMPARE(it->description, finalText);
            QVERIFY(it->atMs >= runMs);
            break;
        }
}

QTEST_MAIN(TForm1AccessibilityTest)
#include "TForm1AccessibilityTest.moc"
