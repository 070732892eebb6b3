// Torvik Kalkulator: watts, temperature and phase-change cooling for an overclocked CPU.

#include <QApplication>

#include "qt/app_identity.h"
#include "qt/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torvik::qt::describeApplication();

    torvik::qt::MainWindow window;
    window.form().window.show();
    return QApplication::exec();
}
