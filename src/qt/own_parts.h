#pragma once
// The user's own parts on the desktop: the file the kept list lives in, read at start-up,
// and what "Prosesor lain" asks of the desktop (PartsHooks): the list stored in that
// file after every change, "Ekspor..." through a save dialog, "Impor..." through an open one.

#include <QObject>

#include "qt/parts_file.h"
#include "window/form1.h"

namespace torvik::qt {

class OwnParts : public QObject {
    Q_OBJECT
public:
    // Reads the kept list; a file that cannot be read is set aside and the user told
    // once the window's event loop runs.
    OwnParts(Form1& form, QWidget* window, PartsFile file = PartsFile());

    const PartsFile& file() const { return file_; }

private:
    void chooseImportFile();

    Form1& form_;
    QWidget* window_;
    PartsFile file_;
};

}  // namespace torvik::qt
