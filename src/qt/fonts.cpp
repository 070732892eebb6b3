#include "qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace torvik::qt {
namespace {

// The first installed of a family and its substitutes, else the family: asking by the
// installed name spares a fontconfig search per missing one.
QString installedFamily(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : QStringList{family} + QFont::substitutes(family))
        for (const QString& present : installed)
            if (present.compare(name, Qt::CaseInsensitive) == 0) return present;
    return family;
}

const QString& familyFor(bool serif) {
    installFontSubstitutes();
    static const QString sans = installedFamily(QStringLiteral("MS Sans Serif"));
    static const QString serifFamily = installedFamily(QStringLiteral("MS Serif"));
    return serif ? serifFamily : sans;
}

}  // namespace

void installFontSubstitutes() {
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

void makeWindowFontTheDefault() {
    static bool made = false;
    if (made) return;
    made = true;
    // Left alone where the desktop gives fonts to kinds of widget: setting the
    // application's font would drop them. Windows of their own keep the desktop's.
    static constexpr const char* kOwnWindows[] = {"QMessageBox", "QTipLabel", "QMenu"};
    static constexpr const char* kThemed[] = {
        "QMessageBox",   "QTipLabel",      "QMenu",          "QMenuBar",    "QMenuItem",   "QLabel",
        "QStatusBar",    "QMdiSubWindowTitleBar",            "QDockWidgetTitle",         "QPushButton",
        "QCheckBox",     "QRadioButton",   "QToolButton",    "QAbstractItemView",        "QListView",
        "QHeaderView",   "QListBox",       "QComboMenuItem", "QComboLineEdit",           "QSmallFont",
        "QMiniFont",
    };
    const QFont desktop = QApplication::font();
    for (const char* name : kThemed)
        if (QApplication::font(name) != desktop) return;
    QApplication::setFont(fontFor(Font::Sans));
    for (const char* name : kOwnWindows) QApplication::setFont(desktop, name);
}

QFont fontFor(Font font) {
    const bool serif = font == Font::SerifTiny || font == Font::SerifSmall;
    QFont result(familyFor(serif));
    result.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    switch (font) {
        case Font::Sans: result.setPointSizeF(8.25); break;
        case Font::SansBold: result.setPointSizeF(8.25); result.setBold(true); break;
        case Font::SansTitle: result.setPointSizeF(9.75); result.setBold(true); break;
        case Font::SerifTiny: result.setPointSizeF(6); break;
        case Font::SerifSmall: result.setPointSizeF(6.75); break;
    }
    return result;
}

}  // namespace torvik::qt
