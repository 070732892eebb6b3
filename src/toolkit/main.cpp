// Torvik Kalkulator: watts, temperature and phase-change cooling for an overclocked CPU.

#include <QApplication>

#include "toolkit/app_identity.h"
#include "toolkit/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torvik::toolkit::describeApplication();

    torvik::toolkit::MainWindow window;
    window.form().window.show();
    return QApplication::exec();
}
