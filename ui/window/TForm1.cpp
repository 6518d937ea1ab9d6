// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TForm1.h"

#include "AxisRangeError.h"
#include "CreditLineAddress.h"
#include "CreditLinePage.h"
#include "DecimalSeparator.h"
#include "ExactLines.h"
#include "MatrixWindow.h"
#include "RandomSource.h"
#include "ResultsExport.h"
#include "SignificanceFigure.h"
#include "TChart.h"
#include "TSpinEdit.h"
#include "TStaticText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <exception>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    InstallAccessibleInterfaces();
    LoadFormDescription();
    NameControlsForScreenReaders();
    significance_ = std::make_unique<SignificanceFigure>(VarLbl);
    ConnectExports();
    AddMatrixMenuItem();
    exactLines_ = std::make_unique<ExactLines>(*Chart1, *Series1, *Series2, arrays_.Tally,
                                               *Chart1->contextMenu().showExactExpectation());
    creditLine_ = std::make_unique<CreditLinePage>(*this);
    // Logging off or shutting down asks the same question as closing the window.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        bool canClose = true;
        FormCloseQuery(canClose);
        if (!canClose)
            manager.cancel();
    });
    FormCreate();
    // First in the tab order, so the window opens with the focus on it.
    StartBtn->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    SeedRandom(ClockSeed());
    StopBtn->hide();
    StopBtn->raise();
}

void TForm1::StartBtnClick()
{
    // A click with the mouse takes the focus from a numeric field first, which brings its
    // number into range. A screen reader's press or a click() from code leaves the focus
    // where it is, so the field being edited is left here in the same way.
    for (TSpinEdit* field : {SpinEdit1, SpinEdit2})
        if (field->isAncestorOf(focusWidget()))
            field->clampText();

    // A Start delivered while a run lets events run would nest a second run inside
    // the first on the same arrays; it is ignored.
    if (running_)
        return;
    const QScopedValueRollback<bool> running(running_, true);
    shufflesAsked_ = SpinEdit2->Value();
    resetAtStart_ = ResetBox->isChecked();
    try {
        const std::string separator = DecimalSeparator();
        significance_->setSeparator(separator);
        RunExperiment(*this, arrays_, separator);
    } catch (const std::exception& error) {
        QString text = QString::fromStdString(error.what());
        if (!text.endsWith(QLatin1Char('.')))
            text += QLatin1Char('.');
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), text);
    }
}

void TForm1::StopBtnClick()
{
    Tag = 1;
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    Tag = 1;
    CanClose = true;
}

void TForm1::StaticText1Click()
{
    creditLine_->follow(CreditLineAddress());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    event->setAccepted(canClose);
    if (!canClose)
        return;
    if (matrix_)
        matrix_->close();
    creditLine_->close();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCreditLine();
}

void TForm1::showEvent(QShowEvent* event)
{
    // Runs before the window reaches the screen, so it appears in its place.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* where = screen()) {
            const QRect available = where->availableGeometry();
            QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available);
            // A window larger than the screen (800 x 600 at a scale of 1.75 on a screen of
            // 1280 x 1024) would hang off both edges; it keeps its top left corner, with
            // its title bar and first controls, on the screen instead.
            place.moveTopLeft(
                {std::max(place.left(), available.left()), std::max(place.top(), available.top())});
            setGeometry(place);
        }
    }
    QWidget::showEvent(event);
}

void TForm1::placeCreditLine()
{
    // The credit line keeps its height and spans the bottom edge; nothing else moves.
    constexpr int height = 20;
    StaticText1->setGeometry(0, this->height() - height, width(), height);
}

std::int32_t TForm1::deckSize()
{
    return SpinEdit1->Value();
}

void TForm1::setChartMaximum(double maximum)
{
    Chart1->setLeftAxisMaximum(maximum);
}

void TForm1::clearStopFlag()
{
    Tag = 0;
}

void TForm1::showStopButton()
{
    StopBtn->show();
}

void TForm1::clearResults()
{
    ListBox1->clear();
    // The tally has just been started afresh for this run.
    if (matrix_)
        matrix_->runStarted(DecimalSeparator());
    exactLines_->tallyChanged();
}

std::int32_t TForm1::stopFlag()
{
    return Tag;
}

std::int32_t TForm1::shuffleTarget()
{
    return SpinEdit2->Value();
}

bool TForm1::resetOption()
{
    return ResetBox->isChecked();
}

void TForm1::clearLine(ChartLine line)
{
    (line == ChartLine::Old ? Series1 : Series2)->Clear();
}

void TForm1::appendPoint(ChartLine line, double y)
{
    (line == ChartLine::Old ? Series1 : Series2)->Add(y);
}

bool TForm1::detailOption()
{
    return ShowDetailbox->isChecked();
}

void TForm1::appendResult(const std::string& text)
{
    ListBox1->addItem(QString::fromStdString(text));
}

bool TForm1::varianceOption()
{
    return ShowVarBox->isChecked();
}

void TForm1::setMeanText(const std::string& text)
{
    // The same text every pass of a run: only a new one is laid out.
    const QString shown = QString::fromStdString(text);
    if (shown == MeanLbl->text())
        return;
    MeanLbl->setText(shown);
    MeanLbl->adjustSize();
}

void TForm1::setCountText(const std::string& text)
{
    // Fits itself to the text when its width changes.
    Countlbl->setText(QString::fromStdString(text));
}

void TForm1::setVarianceText(const std::string& text)
{
    // Its tenths often stay from one pass to the next; the same text is not laid out again.
    const QString shown = QString::fromStdString(text);
    if (shown != VarLbl->text())
        VarLbl->setText(shown);
}

void TForm1::setPassFigures(const PassFigures& figures)
{
    significance_->show(figures);
    Chart1->setReadoutReference(QStringLiteral("Expected mean"),
                                static_cast<double>(figures.expectedMean));
    exactLines_->tallyChanged(); // the pass is in the tally by now
}

void TForm1::processEvents()
{
    QCoreApplication::processEvents();
}

void TForm1::hideStopButton()
{
    StopBtn->hide();
    // The run has ended: nothing of it waits to be described.
    significance_->runEnded();
    if (matrix_)
        matrix_->runEnded();
}
