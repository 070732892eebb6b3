#pragma once
// The dialog "Prosesor lain": a processor that is not in the catalogue (name and its
// three defaults), the kept processors and coolers, and the export and import of that
// list. Every check and every change of the list is the core's; the dialog shows the
// fields and forwards the presses.

#include <QDialog>
#include <optional>

#include "parts/part_check.h"
#include "window/form1.h"

class QComboBox;
class QLineEdit;

namespace torvik::qt {

class PartsFile;

class PartsDialog : public QDialog {
    Q_OBJECT
public:
    PartsDialog(Form1& form, PartsFile& file, QWidget* parent);

    // The lists again from the book, nothing picked in them.
    void refresh();

private:
    parts::ProcessorTexts processorTexts() const;
    parts::CoolerTexts coolerTexts() const;
    void savedProcessorPicked(int index);
    void savedCoolerPicked(int index);
    // Shows a refusal, or writes the file after a change that went through (and tells
    // what the save has to say).
    bool settle(const std::optional<parts::Refusal>& refusal);
    void exportList();
    void importList();
    void showMessage(const parts::Refusal& message);

    Form1& form_;
    PartsFile& file_;
    QComboBox* savedProcessors_;
    QLineEdit* name_;
    QLineEdit* mhz_;
    QLineEdit* volt_;
    QLineEdit* watt_;
    QComboBox* savedCoolers_;
    QLineEdit* coolerName_;
    QLineEdit* cw_;
};

}  // namespace torvik::qt
