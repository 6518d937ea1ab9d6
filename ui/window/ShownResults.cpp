// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The run the chart menu's Copy Values and Save Values… export, and the actions' wiring.

#include "TForm1.h"

#include "ResultsExport.h"
#include "RunMatrices.h"
#include "SignificanceFigure.h"
#include "TChart.h"
#include "TSpinEdit.h"

#include <QAction>
#include <QCheckBox>

namespace {

std::vector<double> yValues(const TLineSeries* line)
{
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(line->Count()));
    for (int i = 0; i < line->Count(); ++i)
        values.push_back(line->YValue(i));
    return values;
}

} // namespace

RunResults TForm1::ShownResults() const
{
    const PassFigures figures = significance_->figures().value_or(PassFigures{});
    // Before the first pass the deck is the field's; after it, the one on the chart.
    const std::int32_t deckSize = figures.passes > 0 ? figures.deckSize : SpinEdit1->Value();
    RunResults results = MakeRunResults(deckSize, figures, yValues(Series1), yValues(Series2));
    results.shufflesAsked = figures.passes > 0 ? shufflesAsked_ : SpinEdit2->Value();
    results.resetEachShuffle = figures.passes > 0 ? resetAtStart_ : ResetBox->isChecked();
    // Stopped: Stop (or a close) ended it short. A run still going is not.
    results.stopped = Tag != 0 && results.shufflesDone < results.shufflesAsked;
    results.origin.generatorAtStart = arrays_.generatorAtStart;
    AddRunMatrices(results, arrays_.Tally);
    return results;
}

void TForm1::ConnectExports()
{
    exports_ = new ResultsExport(this, Chart1, [this] { return ShownResults(); });
    const ChartMenu& menu = Chart1->contextMenu();
    connect(menu.copyImage(), &QAction::triggered, exports_, &ResultsExport::copyImage);
    connect(menu.saveImage(), &QAction::triggered, exports_, &ResultsExport::saveImage);
    connect(menu.copyValues(), &QAction::triggered, exports_, &ResultsExport::copyValues);
    connect(menu.saveValues(), &QAction::triggered, exports_, &ResultsExport::saveValues);
}
