#pragma once
// The real main window: the window model with its widgets bound to it.

#include <QWidget>

#include "shell/form1.h"

namespace torvik::toolkit {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Runs start-up (the load handler) and builds the widgets from the model.
    MainWindow();
    ~MainWindow() override;

    Form1& form() { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form1 form_;
};

}  // namespace torvik::toolkit
