#pragma once

#include <string>

class QWidget;

namespace torvik::qt {

// The program's message box: the title, the text, one OK button, no icon. Modal;
// returns when the user presses OK or closes the box.
void showModalMessage(QWidget* parent, const std::string& text, const std::string& title);

}  // namespace torvik::qt
