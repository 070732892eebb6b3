// Torvik Kalkulator: watts, temperature and phase-change cooling for an overclocked CPU.

#include <QApplication>

#include "toolkit/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torvik-kalkulator"));
    QApplication::setApplicationVersion(QStringLiteral("3.1"));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVIK_APP_ID));

    torvik::toolkit::MainWindow window;
    window.form().window.show();
    return QApplication::exec();
}
