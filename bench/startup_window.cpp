// The calculator's start-up as the program runs it (the same steps as
// src/qt/main.cpp), built for measuring: it leaves once the first frame of the
// main window is painted, so that a run under callgrind counts the instructions from
// exec to the first frame. The program itself has no such exit.
//
//   torvik_startup_window            leaves at the first frame
//   torvik_startup_window --census   prints the widgets the window holds and leaves

#include <QApplication>
#include <cstring>

#include "first_frame.h"
#include "qt/app_identity.h"
#include "qt/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torvik::qt::describeApplication();

    torvik::qt::MainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--census") == 0) {
        torvik::bench::printCensus(window);
        return 0;
    }
    new torvik::bench::ExitAtFirstFrame(&window);
    window.form().window.show();
    return QApplication::exec();
}
