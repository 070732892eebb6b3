#pragma once
// The user's own parts on the desktop: the button "Prosesor lain" and the processor's
// name on the CPU page, Ctrl+L, the dialog, and the file the kept list lives in, watched
// so that a save in another window of the program shows here too.

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "qt/parts_dialog.h"
#include "qt/parts_file.h"
#include "window/form1.h"

namespace torvik::qt {

class OwnParts : public QObject {
    Q_OBJECT
public:
    // Reads the kept list; a file that cannot be read is set aside (or left in place)
    // and the user told once the window is on the screen.
    OwnParts(Form1& form, QWidget* window, PartsFile file = PartsFile());

    // The dialog while it is open; null otherwise.
    PartsDialog* dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openDialog();
    void watchFile();
    void fileChanged();

    Form1& form_;
    QWidget* window_;
    PartsFile file_;
    QPointer<PartsDialog> dialog_;
    QFileSystemWatcher watcher_;
    QTimer settle_;  // one look at the file after a burst of changes
    std::vector<parts::Refusal> startMessages_;
};

}  // namespace torvik::qt
