#include "WindowFonts.h"

#include <QStringList>

namespace {

// Fonts whose widths come closest to "MS Sans Serif" first, so the texts fit the
// window's fixed layout; the style hint covers a system with none of them.
QFont sansFont(int pixelSize)
{
    QFont font;
    font.setFamilies({
        QStringLiteral("MS Sans Serif"),
        QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"),
        QStringLiteral("Liberation Sans"),
        QStringLiteral("Arimo"),
        QStringLiteral("Helvetica"),
        QStringLiteral("Nimbus Sans"),
        QStringLiteral("DejaVu Sans Condensed"),
        QStringLiteral("DejaVu Sans"),
    });
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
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
