// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// What a screen reader calls each control and says about it, where the control's own
// text does not tell it. None of this shows on the window.

#include "TForm1.h"

#include "ChartAccessible.h"
#include "SpinEditAccessible.h"
#include "TMemo.h"
#include "TSpinEdit.h"
#include "TStaticText.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// A label's text as the name of the field it labels: without the colon that, on the
// window, says a field follows. A reader already says what kind of control it is, and
// at a full punctuation setting would read the colon out; the name still starts with
// the label's words, so a user who says or searches for them finds the field.
QString nameFromLabel(const QString& text)
{
    QString name = text.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// Ties the label to its field (a reader reports the field as labelled by it) and names
// the field after it.
void labelField(QLabel* label, TSpinEdit* field, const QString& description)
{
    label->setBuddy(field);
    field->setAccessibleText(nameFromLabel(label->text()), description);
}

QString rangeText(const TSpinEdit* field)
{
    return QStringLiteral("from %1 to %2").arg(field->MinValue()).arg(field->MaxValue());
}

// The credit line as a reader finds it: a link, named by its text, that the reader's
// own "press" follows, since the keyboard never reaches it.
class CreditLineAccessible : public QAccessibleWidget {
public:
    explicit CreditLineAccessible(TStaticText* line)
        : QAccessibleWidget(line, QAccessible::Link)
    {
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TStaticText*>(widget())->text();
        return QAccessibleWidget::text(type);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            Q_EMIT static_cast<TStaticText*>(widget())->clicked();
    }
};

// The window is a plain widget, which Qt would report as a mere part of a window; a
// reader announces and lists it as a window only with the window's role.
QAccessibleInterface* windowFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("TStaticText"))
        if (auto* line = qobject_cast<TStaticText*>(object))
            return new CreditLineAccessible(line);
    return nullptr;
}

} // namespace

void TForm1::InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // The chart and the spin fields install theirs when the first is made; here they are
    // in place before anything of those is.
    ChartAccessible::install();
    SpinEditAccessible::install();
}

void TForm1::NameControlsForScreenReaders()
{
    labelField(Label1, SpinEdit1,
               QStringLiteral("Number of cards in each deck, %1").arg(rangeText(SpinEdit1)));
    labelField(Label2, SpinEdit2,
               QStringLiteral("Number of shuffles that Start runs, %1").arg(rangeText(SpinEdit2)));

    StartBtn->setAccessibleDescription(
        QStringLiteral("Shuffles both decks again and again, from the ordered deck, and "
                       "redraws the chart after every shuffle"));
    StopBtn->setAccessibleDescription(QStringLiteral("Ends the run after the shuffle under way"));

    ResetBox->setAccessibleDescription(
        QStringLiteral("Puts both decks back in order before every shuffle"));
    ShowVarBox->setAccessibleDescription(
        QStringLiteral("Adds both variance values to the results list after each of the first "
                       "100 shuffles"));
    ShowDetailbox->setAccessibleDescription(
        QStringLiteral("Adds the old shuffle's deck to the results list after each of the first "
                       "100 shuffles"));

    ListBox1->setAccessibleName(QStringLiteral("Results"));
    ListBox1->setAccessibleDescription(
        QStringLiteral("The lines the two Display options add during the first 100 shuffles "
                       "of a run"));

    StaticText1->setAccessibleDescription(
        QStringLiteral("Opens the program's page in the web browser"));

    Memo1->setAccessibleName(QStringLiteral("Explanation"));
    Memo1->setAccessibleDescription(
        QStringLiteral("What the two shuffles do and what the experiment shows; it may be "
                       "edited, and nothing reads it"));
}
