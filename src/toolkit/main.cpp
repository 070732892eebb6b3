// Torvik Kalkulator: watts, temperature and phase-change cooling for an overclocked CPU.

#include <QApplication>

#include "toolkit/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torvik-kalkulator"));
    QApplication::setApplicationVersion(QStringLiteral("3.1"));

    torvik::toolkit::MainWindow window;
    window.form().window.show();
    return QApplication::exec();
}
