// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RecordingView.h"

#include "AxisRangeError.h"
#include "ExperimentTexts.h"
#include "TextFormat.h"

namespace {
// Stands in for the experiment window: reads are answered from public fields, and what the run
// shows is stored back into them. The methods write a log line before they act, except
// setPassFigures(), whose line needs the text it has just made. Control returns to the test
// through processEvents(), where a hook may change the inputs that the run reads next.
const char* lineName(ChartLine line)
{
    return line == ChartLine::Old ? "Old" : "New";
}
} // namespace

std::int32_t RecordingView::deckSize()
{
    log.emplace_back("deckSize");
    return deckSizeValue;
}

void RecordingView::setChartMaximum(double maximum)
{
    // Logged before the refusal, so a refused attempt still appears in the log while chartMaximum
    // keeps its old value. The log shows the whole part only: 49.5 is logged as 49.
    log.push_back("setChartMaximum " + std::to_string(static_cast<int>(maximum)));
    if (refuseMaximum)
        throw AxisRangeError("Axis Maximum Value must be >= Minimum");
    chartMaximum = maximum;
}

void RecordingView::clearStopFlag()
{
    log.emplace_back("clearStopFlag");
    Tag = 0;
}
void RecordingView::showStopButton()
{
    log.emplace_back("showStopButton");
    stopVisible = true;
}
void RecordingView::clearResults()
{
    log.emplace_back("clearResults");
    results.clear();
}
std::int32_t RecordingView::stopFlag()
{
    // Returns whatever Tag holds now, so a hook that sets Tag during processEvents() is seen at
    // the next call.
    log.emplace_back("stopFlag");
    return Tag;
}
std::int32_t RecordingView::shuffleTarget()
{
    log.emplace_back("shuffleTarget");
    return targetValue;
}
bool RecordingView::resetOption()
{
    log.emplace_back("resetOption");
    return reset;
}

void RecordingView::clearLine(ChartLine line)
{
    log.push_back(std::string("clearLine ") + lineName(line));
    (line == ChartLine::Old ? oldLine : newLine).clear();
}

void RecordingView::appendPoint(ChartLine line, double y)
{
    log.push_back(std::string("appendPoint ") + lineName(line));
    (line == ChartLine::Old ? oldLine : newLine).push_back(y);
}

bool RecordingView::detailOption()
{
    log.emplace_back("detailOption");
    return detail;
}

void RecordingView::appendResult(const std::string& text)
{
    log.push_back("appendResult " + text);
    results.push_back(text);
}

bool RecordingView::varianceOption()
{
    log.emplace_back("varianceOption");
    return variance;
}
void RecordingView::setMeanText(const std::string& text)
{
    log.push_back("setMeanText " + text);
    meanText = text;
}
void RecordingView::setCountText(const std::string& text)
{
    log.push_back("setCountText " + text);
    countText = text;
}

void RecordingView::setVarianceText(const std::string& text)
{
    log.push_back("setVarianceText " + text);
    varianceText = text;
}

void RecordingView::setPassFigures(const PassFigures& passFigures)
{
    figures = passFigures;
    // Always made with a decimal point, whatever separator the run was given; a test of another
    // separator must format `figures` itself.
    significanceText = SignificanceText(passFigures, ".");
    log.push_back("setPassFigures " + FormatFixed1(passFigures.expectedMean, 0, ".") + " "
                  + significanceText);
}

void RecordingView::processEvents()
{
    log.emplace_back("processEvents");
    // Raised before the hook runs, so the hook sees the number of passes including this one.
    ++passes;
    // Calling an empty std::function throws, so a view without a hook skips the call.
    if (onProcessEvents)
        onProcessEvents(*this);
}

void RecordingView::hideStopButton()
{
    log.emplace_back("hideStopButton");
    stopVisible = false;
}
