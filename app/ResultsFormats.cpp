// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ResultsFormats.h"

#include "DecimalSeparator.h"
#include "ResultsCsv.h"
#include "ResultsJson.h"
#include "ResultsText.h"

std::string FormattedResults(const RunResults& results, ResultsFormat format)
{
    std::string bytes;
    switch (format) {
    case ResultsFormat::Csv:
        WriteCsv(bytes, results);
        break;
    case ResultsFormat::Json:
        WriteJson(bytes, results);
        break;
    case ResultsFormat::Text:
        // The window's texts, with the separator the window would put in them.
        WriteText(bytes, results, DecimalSeparator());
        break;
    }
    return bytes;
}
