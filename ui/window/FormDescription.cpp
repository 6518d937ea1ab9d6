// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The window's form description: the window's own settings and every control with its
// settings, created in the order the form lists them.

#include "TForm1.h"

#include "ExplanatoryText.h"
#include "FixedLineHeightDelegate.h"
#include "TChart.h"
#include "TMemo.h"
#include "TSpinEdit.h"
#include "TStaticText.h"
#include "WindowFonts.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

namespace {

template <typename Control>
Control* named(Control* control, const char* name, const QRect& geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A label that takes the size of its text, keeping its left top corner.
template <typename Label = QLabel>
Label* fittedLabel(QWidget* form, const char* name, QPoint topLeft, const QString& text)
{
    auto* label = named(new Label(text, form), name, QRect(topLeft, QSize(0, 13)));
    label->adjustSize();
    return label;
}

QPushButton* button(QWidget* form, const char* name, const QRect& geometry, const QString& text)
{
    auto* result = named(new QPushButton(text, form), name, geometry);
    // Enter, not only Space, clicks a focused button; the window has no default button.
    result->setAutoDefault(true);
    return result;
}

QCheckBox* checkBox(QWidget* form, const char* name, const QRect& geometry, const QString& text,
                    bool checked)
{
    auto* result = named(new QCheckBox(text, form), name, geometry);
    result->setChecked(checked);
    return result;
}

TSpinEdit* spinEdit(QWidget* form, const char* name, const QRect& geometry, std::int32_t minimum,
                    std::int32_t maximum, std::int32_t value)
{
    auto* result = named(new TSpinEdit(form), name, geometry);
    result->setMinValue(minimum);
    result->setMaxValue(maximum);
    result->setIncrement(1);
    result->setValue(value);
    return result;
}

} // namespace

void TForm1::LoadFormDescription()
{
    setWindowTitle(QStringLiteral("Card shuffling experiment"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(792, 566);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(WindowFont());

    Countlbl = fittedLabel<NumberLabel>(this, "Countlbl", {608, 464},
                                        QStringLiteral("Nbr. of shuffles"));

    VarLbl = named(
        new QLabel(QStringLiteral("Variance of mean card values in each position from expected"),
                   this),
        "VarLbl", {608, 488, 121, 41});
    VarLbl->setWordWrap(true);
    VarLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its size never follows its text: fixed, a new text asks the window for no layout.
    VarLbl->setFixedSize(VarLbl->size());

    Label1 = fittedLabel(this, "Label1", {56, 328}, QStringLiteral("Deck size:"));
    Label2 = fittedLabel(this, "Label2", {8, 360}, QStringLiteral("Nbr Shuffles per run:"));
    MeanLbl = fittedLabel(this, "MeanLbl", {608, 440}, QStringLiteral("Mean card value:"));

    StopBtn = button(this, "StopBtn", {16, 392, 161, 49}, QStringLiteral("Stop"));
    StartBtn = button(this, "StartBtn", {16, 400, 161, 25}, QStringLiteral("Start"));

    Chart1 = named(new TChart(this), "Chart1", {216, 16, 568, 377});
    Chart1->setTitleText(
        {QStringLiteral("Average Shuffled Card Value "), QStringLiteral("(By position in deck)")});
    Chart1->setLeftAxisFixedRange(0, 52);
    Series1 = Chart1->addSeries(QStringLiteral("Old Shuffle"), QColor(255, 0, 0));
    Series2 = Chart1->addSeries(QStringLiteral("New Shuffle"), QColor(0, 128, 0));

    SpinEdit1 = spinEdit(this, "SpinEdit1", {112, 328, 41, 22}, 2, 52, 50);
    SpinEdit2 = spinEdit(this, "SpinEdit2", {112, 360, 57, 22}, 2, 100000, 500);

    ListBox1 = named(new QListWidget(this), "ListBox1", {312, 416, 241, 97});
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new FixedLineHeightDelegate(13, ListBox1));

    ShowVarBox = checkBox(this, "ShowVarBox", {32, 496, 257, 17},
                          QStringLiteral("Display 1st 100  cum. variance values"), false);

    Memo1 = named(new TMemo(this), "Memo1", {8, 8, 193, 265});
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The lines were written to fill the box's width; Qt's default margin of 4 pixels
    // would wrap the longest of them.
    Memo1->document()->setDocumentMargin(2);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text comes last, so it is laid out once, in the box as it will stay.
    Memo1->setPlainText(ExplanatoryText().join(QLatin1Char('\n')));
    // Tab moves on to the next control; Enter still starts a new line.
    Memo1->setTabChangesFocus(true);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, QColor(255, 255, 221));
    Memo1->setPalette(memoPalette);

    ShowDetailbox = checkBox(this, "ShowDetailbox", {32, 520, 193, 17},
                             QStringLiteral("Display 1st 100 results"), false);
    ResetBox = checkBox(this, "ResetBox", {32, 472, 257, 17},
                        QStringLiteral("Reset deck after each shuffle"), true);

    StaticText1 = named(new TStaticText(this), "StaticText1", {0, 546, 792, 20});
    StaticText1->setText(
        QStringLiteral("Card shuffling experiment \u2014 made by the Card Shuffle developers"));
    StaticText1->setFont(CreditLineFont());
    // A label on the window's button-face background writes with the button text
    // role, so the text colour goes on whichever role it writes with.
    QPalette creditPalette = StaticText1->palette();
    creditPalette.setColor(StaticText1->foregroundRole(), QColor(0, 0, 255));
    StaticText1->setPalette(creditPalette);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->setFocusPolicy(Qt::NoFocus);

    // The Tab key's round; the Stop button is skipped while hidden.
    setTabOrder(StartBtn, SpinEdit1);
    setTabOrder(SpinEdit1, StopBtn);
    setTabOrder(StopBtn, SpinEdit2);
    setTabOrder(SpinEdit2, ListBox1);
    setTabOrder(ListBox1, ShowVarBox);
    setTabOrder(ShowVarBox, Memo1);
    setTabOrder(Memo1, ShowDetailbox);
    setTabOrder(ShowDetailbox, ResetBox);
    setTabOrder(ResetBox, StartBtn);

    connect(StartBtn, &QPushButton::clicked, this, &TForm1::StartBtnClick);
    connect(StopBtn, &QPushButton::clicked, this, &TForm1::StopBtnClick);
    connect(StaticText1, &TStaticText::clicked, this, &TForm1::StaticText1Click);
}
