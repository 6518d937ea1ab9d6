// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "WindowFonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// After the face the layout was made for, the installed fonts that come nearest to it:
// about as wide, and 13 pixels from line to line at 11 pixels, so the texts fit the
// fixed layout. Only installed ones count, since the system would otherwise answer a
// missing name like "Arial" with a look-alike of other proportions. The font database
// is asked once for both fonts: its family list costs a pass over every installed font.
const QStringList& windowFamilies()
{
    static const QStringList families = [] {
        static const QStringList nearest = {
            QStringLiteral("Microsoft Sans Serif"),  QStringLiteral("Arial"),
            QStringLiteral("Liberation Sans"),       QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Helvetica"),
            QStringLiteral("Nimbus Sans"),           QStringLiteral("DejaVu Sans"),
        };
        const QStringList installed = QFontDatabase::families();
        QStringList result{QStringLiteral("MS Sans Serif")};
        for (const QString& family : nearest)
            if (installed.contains(family, Qt::CaseInsensitive))
                result.append(family);
        return result;
    }();
    return families;
}

// The layout's widths were made for "MS Sans Serif", in which this label's text is 97
// pixels wide at 11 pixels high. Another face is narrowed or widened to those widths,
// so texts fit their places: the explanatory text's lines, above all, which must not
// wrap in a box without scroll bars. Measured at 11 pixels whatever the font's size,
// so one measurement serves both fonts.
int stretchToLayout()
{
    static const int stretch = [] {
        constexpr int layoutWidth = 97;
        QFont font;
        font.setFamilies(windowFamilies());
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(11);
        font.setStretch(QFont::Unstretched);
        const int width = QFontMetrics(font).horizontalAdvance(
            QStringLiteral("Nbr Shuffles per run:"));
        if (width <= 0)
            return static_cast<int>(QFont::Unstretched);
        return std::clamp(static_cast<int>(std::lround(100.0 * layoutWidth / width)), 50, 150);
    }();
    return stretch;
}

QFont sansFont(int pixelSize)
{
    QFont font;
    font.setFamilies(windowFamilies());
    font.setStyleHint(QFont::SansSerif); // for a system with none of them
    font.setPixelSize(pixelSize);
    font.setStretch(stretchToLayout());
    return font;
}

} // namespace

QFont WindowFont()
{
    return sansFont(11);
}

QFont CreditLineFont()
{
    QFont font = sansFont(13);
    font.setUnderline(true);
    return font;
}
