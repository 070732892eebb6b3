/*
 * Builds the window's fonts from two family names and tells Qt which faces may stand in for them.
 * fontFor only names the family, so the substitutes must be registered before those fonts are
 * resolved.
 */
#include "toolkit/fonts.h"

#include <QStringList>

namespace torvik::toolkit {

void installFontSubstitutes() {
    // Qt keeps substitutions for the whole application, so one registration serves every font and
    // later calls return at once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Metric-compatible faces first, so that captions fit the places they were laid
    // out for; the generic families last.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Serif"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                                QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
}

QFont fontFor(Font font) {
    const bool serif = font == Font::SerifTiny || font == Font::SerifSmall;
    QFont result(serif ? QStringLiteral("MS Serif") : QStringLiteral("MS Sans Serif"));
    // Guides Qt's choice when neither the family nor a substitute is installed.
    result.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    switch (font) {
        // Fractional sizes need setPointSizeF: setPointSize takes whole points and would lose the
        // quarter.
        case Font::Sans: result.setPointSizeF(8.25); break;
        case Font::SansBold: result.setPointSizeF(8.25); result.setBold(true); break;
        case Font::SansTitle: result.setPointSizeF(9.75); result.setBold(true); break;
        case Font::SerifTiny: result.setPointSizeF(6); break;
        case Font::SerifSmall: result.setPointSizeF(6.75); break;
    }
    return result;
}

}  // namespace torvik::toolkit
