#pragma once
// The user's own parts on the desktop: the button "Prosesor lain" and the processor's
// name on the CPU page, Ctrl+L, the dialog, and the file the kept list lives in.

#include <QObject>
#include <QPointer>

#include "qt/parts_dialog.h"
#include "qt/parts_file.h"
#include "window/form1.h"

namespace torvik::qt {

class OwnParts : public QObject {
    Q_OBJECT
public:
    // Reads the kept list; a file that cannot be read is set aside and the user told
    // once the window's event loop runs.
    OwnParts(Form1& form, QWidget* window, PartsFile file = PartsFile());

    // The dialog while it is open; null otherwise.
    PartsDialog* dialog() const { return dialog_; }

private:
    void openDialog();

    Form1& form_;
    QWidget* window_;
    PartsFile file_;
    QPointer<PartsDialog> dialog_;
};

}  // namespace torvik::qt
