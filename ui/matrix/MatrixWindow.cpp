// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixWindow.h"

#include "MatrixAccessible.h"
#include "MatrixCsv.h"
#include "MatrixView.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QVBoxLayout>

// Shows a run's tally as figures for two heat maps and a line of text. The view keeps pointers to
// `old_` and `new_`, and refresh() rewrites those in place before telling the view, so both
// members must stay where they are. runStarted(), runEnded(), showEvent() and the timer all lead
// to refresh(). The tally is read for the maps only while the window is visible, and `running_`
// remembers a run begun while it was hidden.
MatrixWindow::MatrixWindow(const PositionTally& tally, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , tally_(tally)
    , choice_(new QComboBox(this))
    , view_(new MatrixView(this))
    , readout_(new QLabel(this))
    , menu_(new QMenu(this))
    , copyImage_(menu_->addAction(QMenu::tr("&Copy Image")))
    , saveImage_(menu_->addAction(QMenu::tr("&Save Image\u2026")))
    , copyValues_(menu_->addAction(QMenu::tr("Copy &Values")))
    , saveValues_(menu_->addAction(QMenu::tr("Save V&alues\u2026")))
{
    MatrixAccessible::install();
    setWindowTitle(QStringLiteral("Position \u00d7 Card"));
    setObjectName(QStringLiteral("MatrixWindow"));

    auto* label = new QLabel(QStringLiteral("&Cells show:"), this);
    label->setBuddy(choice_);
    choice_->addItem(QStringLiteral("Observed share"));
    choice_->addItem(QStringLiteral("Exact expectation"));
    choice_->addItem(QStringLiteral("Observed \u2212 exact, in standard errors"));
    // The index is cast straight to MatrixShown, so the items above must stand in the enum's
    // order. Connected after they are added, as the first addItem() already changes the current
    // index.
    connect(choice_, &QComboBox::currentIndexChanged, this,
            [this](int index) { view_->setShown(static_cast<MatrixShown>(index)); });

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(choice_);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addWidget(readout_);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line always, so that the maps do not move as the pointer comes and goes.
    readout_->setMinimumHeight(readout_->fontMetrics().height());
    // Nor does a long text widen the window.
    readout_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    view_->setFigures(&old_, &new_);
    view_->onPointed([this](std::optional<MatrixCell> cell) { showReadout(cell); });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    live_.setInterval(RepaintInterval);
    // A tick that finds the same passes and deck size repaints nothing.
    connect(&live_, &QTimer::timeout, this, [this] {
        if (tally_.passes() != old_.passes || tally_.deckSize() != old_.deckSize)
            refresh();
    });
}

MatrixWindow::~MatrixWindow() = default;

void MatrixWindow::open()
{
    // show() leads to showEvent(), which reads the tally, so no refresh is needed here.
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void MatrixWindow::runStarted(const std::string& decimalSeparator)
{
    separator_ = decimalSeparator;
    view_->setDecimalSeparator(decimalSeparator);
    running_ = true;
    // While hidden, only the separator and `running_` are kept; showEvent() catches up.
    if (isVisible()) {
        refresh();
        live_.start();
    }
}

void MatrixWindow::runEnded()
{
    running_ = false;
    live_.stop();
    if (isVisible()) {
        // Passes counted since the last tick would otherwise stay unshown, as the timer has
        // stopped.
        refresh();
        QAccessibleEvent changed(view_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void MatrixWindow::setShown(MatrixShown shown)
{
    // Goes through the combo box, whose signal passes the choice to the view, so the two agree.
    choice_->setCurrentIndex(static_cast<int>(shown));
}

MatrixShown MatrixWindow::shown() const
{
    return view_->shown();
}

void MatrixWindow::refresh()
{
    const std::int32_t n = tally_.deckSize();
    if (n == 0) {
        old_ = {};
        new_ = {};
    } else {
        // About 2 ms at 52 cards: once for each deck size, not at every read.
        if (!theory_ || theory_->deckSize() != n)
            theory_.emplace(n);
        old_.update(tally_.Old, theory_->Old, tally_.Depths);
        new_.update(tally_.New, theory_->New, tally_.Depths);
    }
    view_->figuresUpdated();
    // The pointer may rest on a cell while its figures change, so its text is made anew.
    showReadout(pointed_);
}

QString MatrixWindow::readoutText(QPoint at) const
{
    const std::optional<MatrixCell> cell = view_->layout().cellAt(at);
    if (!cell)
        return {};
    return QString::fromStdString(
        CellReadout(figures(cell->panel), cell->position, cell->card, separator_));
}

QString MatrixWindow::readoutShown() const
{
    return readout_->text();
}

void MatrixWindow::showReadout(std::optional<MatrixCell> cell)
{
    // Kept even when it lies outside the present deck: position 51 remembered from 52 cards gives
    // an empty text at 32 cards, and shows again once the deck has 52.
    pointed_ = cell;
    QString text;
    if (cell && cell->position < figures(cell->panel).deckSize
        && cell->card < figures(cell->panel).deckSize)
        text = QString::fromStdString(
            CellReadout(figures(cell->panel), cell->position, cell->card, separator_));
    if (text != readout_->text())
        readout_->setText(text);
}

std::string MatrixWindow::valuesCsv() const
{
    std::string csv;
    // The counts come from the live tally, not the figures shown, so its deck size must still
    // match the theory's. If it went from 52 to 32 cards with no refresh since, the result is
    // empty.
    if (theory_ && old_.deckSize > 0 && tally_.deckSize() == theory_->deckSize())
        WriteMatrixCsv(csv, tally_, *theory_);
    return csv;
}

void MatrixWindow::showEvent(QShowEvent* event)
{
    refresh();
    if (running_)
        live_.start();
    QWidget::showEvent(event);
}

// `running_` stays as it is, so that showEvent() can start the timer again in mid-run.
void MatrixWindow::hideEvent(QHideEvent* event)
{
    // Closed, the window costs a run nothing.
    live_.stop();
    QWidget::hideEvent(event);
}

void MatrixWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // popup() returns at once, unlike exec().
    menu_->popup(event->globalPos());
}
