/*
 * Lays out the processor and cooler groups and connects their buttons to the form's book of parts.
 * Each change of the book goes through settle(), which shows a refusal or else saves the file and
 * refills both lists. Refilling leaves nothing picked, so the save and rename handlers pick their
 * part again afterwards. The dialog accepts when the form takes the typed processor or the picked
 * cooler. It holds the form and the file by reference, so both must outlive it.
 */
#include "qt/parts_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "parts/parts_texts.h"
#include "qt/message_box.h"
#include "qt/parts_file.h"

namespace torvik::qt {
namespace {

// Two conversions share this name: UTF-8 constants to QString here, and a field's contents to a
// UTF-8 std::string below.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }
std::string text(const QLineEdit* edit) { return edit->text().toStdString(); }

QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* made = new QPushButton(text(caption), parent);
    made->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // then press whichever came first, such as Save.
    made->setAutoDefault(false);
    return made;
}

QLineEdit* field(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// A field with its unit after it, as the CPU page shows its values.
QWidget* withUnit(QLineEdit* edit, const char* unit) {
    // The row has no parent yet; it gets one when its form joins the group box's layout. The field
    // moves from the group box into the row as soon as it is added below.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    auto* label = new QLabel(text(unit));
    // One width for every unit, so that the fields end in one line.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text(parts::kCwUnit)));
    layout->addWidget(label);
    return row;
}

QComboBox* savedList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    // Keeps room for about 30 characters, so an empty list is not squeezed to nothing.
    list->setMinimumContentsLength(30);
    return list;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    for (QPushButton* each : buttons) row->addWidget(each);
    // The stretch keeps the buttons to the left; whatever a caller adds to the row later, as with
    // OK and Cancel, ends up at the right.
    row->addStretch();
    return row;
}

template <class Part>
void fillList(QComboBox* list, const std::vector<Part>& parts) {
    // Items go in by the order of the vector, so an item's index is also the part's index in the
    // book. The handlers rely on this when they pass currentIndex() on, so the list must not be
    // sorted or given extra entries.
    list->clear();
    for (const Part& part : parts) list->addItem(QString::fromStdString(part.Name));
    list->setPlaceholderText(text(parts.empty() ? parts::kNothingSaved : parts::kPickSaved));
    // Adding to an empty combo box can select the first item; -1 undoes that and lets the
    // placeholder show.
    list->setCurrentIndex(-1);
}

}  // namespace

PartsDialog::PartsDialog(Form1& form, PartsFile& file, QWidget* parent) : QDialog(parent), form_(form), file_(file) {
    setObjectName(QStringLiteral("PartsDialog"));
    setWindowTitle(text(parts::kDialogTitle));

    auto* processor = new QGroupBox(text(parts::kProcessorGroup), this);
    auto* processorForm = new QFormLayout;
    savedProcessors_ = savedList("CustomSaved", processor);
    name_ = field("CustomName", processor);
    mhz_ = field("CustomMHz", processor);
    volt_ = field("CustomVolt", processor);
    watt_ = field("CustomWatt", processor);
    processorForm->addRow(text(parts::kSavedCaption), savedProcessors_);
    processorForm->addRow(text(parts::kNameCaption), name_);
    processorForm->addRow(text(parts::kMhzCaption), withUnit(mhz_, parts::kMhzUnit));
    processorForm->addRow(text(parts::kVoltCaption), withUnit(volt_, parts::kVoltUnit));
    processorForm->addRow(text(parts::kWattCaption), withUnit(watt_, parts::kWattUnit));
    auto* saveProcessor = button(parts::kSaveCaption, "CustomSave", processor);
    auto* renameProcessor = button(parts::kRenameCaption, "CustomRename", processor);
    auto* deleteProcessor = button(parts::kDeleteCaption, "CustomDelete", processor);
    auto* processorLayout = new QVBoxLayout(processor);
    // The form gets its parent widget here, and with it the unit rows made without one.
    processorLayout->addLayout(processorForm);
    processorLayout->addLayout(buttonRow({saveProcessor, renameProcessor, deleteProcessor}));

    auto* cooler = new QGroupBox(text(parts::kCoolerGroup), this);
    auto* coolerForm = new QFormLayout;
    savedCoolers_ = savedList("CoolerSaved", cooler);
    coolerName_ = field("CoolerName", cooler);
    cw_ = field("CoolerCW", cooler);
    coolerForm->addRow(text(parts::kSavedCaption), savedCoolers_);
    coolerForm->addRow(text(parts::kNameCaption), coolerName_);
    coolerForm->addRow(text(parts::kCwCaption), withUnit(cw_, parts::kCwUnit));
    auto* saveCooler = button(parts::kSaveCaption, "CoolerSave", cooler);
    auto* renameCooler = button(parts::kRenameCaption, "CoolerRename", cooler);
    auto* deleteCooler = button(parts::kDeleteCaption, "CoolerDelete", cooler);
    auto* useCooler = button(parts::kUseCoolerCaption, "CoolerUse", cooler);
    auto* coolerLayout = new QVBoxLayout(cooler);
    coolerLayout->addLayout(coolerForm);
    coolerLayout->addLayout(buttonRow({saveCooler, renameCooler, deleteCooler, useCooler}));

    auto* exportButton = button(parts::kExportCaption, "PartsExport", this);
    auto* importButton = button(parts::kImportCaption, "PartsImport", this);
    auto* ok = button(parts::kOkCaption, "CustomOK", this);
    auto* cancel = button(parts::kCancelCaption, "CustomCancel", this);
    // Enter in a processor field is "OK", whatever the platform theme makes of default buttons.
    for (QLineEdit* edit : {name_, mhz_, volt_, watt_})
        connect(edit, &QLineEdit::returnPressed, ok, &QPushButton::click);
    auto* bottom = buttonRow({exportButton, importButton});
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(processor);
    layout->addWidget(cooler);
    layout->addLayout(bottom);

    // activated comes from the user's choice and not from setCurrentIndex(), so the handlers can
    // set the index themselves without being called again.
    connect(savedProcessors_, &QComboBox::activated, this, &PartsDialog::savedProcessorPicked);
    connect(savedCoolers_, &QComboBox::activated, this, &PartsDialog::savedCoolerPicked);
    connect(saveProcessor, &QPushButton::clicked, this, [this] {
        // The lists have just been refilled, so the part is looked up by its tidied name: the text
        // as typed may differ from the one listed. If nothing matches, findText() gives -1, which
        // savedProcessorPicked() ignores.
        if (settle(form_.parts.keep(processorTexts())))
            savedProcessorPicked(savedProcessors_->findText(QString::fromStdString(parts::TidyName(text(name_)))));
    });
    connect(renameProcessor, &QPushButton::clicked, this, [this] {
        // Read before settle(), whose refresh leaves the current index at -1.
        const int index = savedProcessors_->currentIndex();
        if (settle(form_.parts.rename(parts::PartKind::Processor, index, text(name_)))) savedProcessorPicked(index);
    });
    // The fields keep their texts after a delete, since settle() refills just the lists.
    connect(deleteProcessor, &QPushButton::clicked, this,
            [this] { settle(form_.parts.remove(parts::PartKind::Processor, savedProcessors_->currentIndex())); });
    connect(saveCooler, &QPushButton::clicked, this, [this] {
        if (settle(form_.parts.keep(coolerTexts())))
            savedCoolerPicked(savedCoolers_->findText(QString::fromStdString(parts::TidyName(text(coolerName_)))));
    });
    connect(renameCooler, &QPushButton::clicked, this, [this] {
        // Taken before settle() for the same reason as with processors.
        const int index = savedCoolers_->currentIndex();
        if (settle(form_.parts.rename(parts::PartKind::Cooler, index, text(coolerName_)))) savedCoolerPicked(index);
    });
    connect(deleteCooler, &QPushButton::clicked, this,
            [this] { settle(form_.parts.remove(parts::PartKind::Cooler, savedCoolers_->currentIndex())); });
    connect(useCooler, &QPushButton::clicked, this, [this] {
        // This goes by the picked entry, not by the cooler fields: values typed there count once
        // they are saved. With nothing picked the index is -1. The dialog stays open when the form
        // returns false.
        if (form_.pickSavedCooler(savedCoolers_->currentIndex())) accept();
    });
    connect(exportButton, &QPushButton::clicked, this, &PartsDialog::exportList);
    connect(importButton, &QPushButton::clicked, this, &PartsDialog::importList);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The typed texts are used as they stand, whether or not they were saved to the list
        // first; on false the dialog stays open with them.
        if (form_.pickOtherProcessor(processorTexts())) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Reading order: the fields were moved into their rows, which Tab would otherwise follow.
    QWidget* const order[] = {
        savedProcessors_, name_,         mhz_,         volt_, watt_,      saveProcessor, renameProcessor,
        deleteProcessor,  savedCoolers_, coolerName_,  cw_,   saveCooler, renameCooler,  deleteCooler,
        useCooler,        exportButton,  importButton, ok,    cancel};
    // Each call links one neighbouring pair, so the 19 widgets take 18 calls. It runs after the
    // layouts are joined, because setTabOrder() needs both widgets in the same window.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    refresh();
    // Typing starts in the name field, although the saved list comes first in the Tab order.
    name_->setFocus();
}

void PartsDialog::refresh() {
    fillList(savedProcessors_, form_.parts.saved().Processors);
    fillList(savedCoolers_, form_.parts.saved().Coolers);
}

// The values go by position, so their order here must match that of ProcessorTexts.
parts::ProcessorTexts PartsDialog::processorTexts() const {
    return {text(name_), text(mhz_), text(volt_), text(watt_)};
}

parts::CoolerTexts PartsDialog::coolerTexts() const { return {text(coolerName_), text(cw_)}; }

void PartsDialog::savedProcessorPicked(int index) {
    const auto& processors = form_.parts.saved().Processors;
    // With three processors, 0 to 2 pass. Anything else, such as -1 from a failed lookup or an
    // index past a list that shrank in a save, leaves the fields and the selection alone.
    if (index < 0 || static_cast<std::size_t>(index) >= processors.size()) return;
    // Needed after a refill, which left nothing picked; rename and delete read this index later.
    savedProcessors_->setCurrentIndex(index);
    const parts::ProcessorTexts texts = parts::TextsOf(processors[static_cast<std::size_t>(index)]);
    name_->setText(QString::fromStdString(texts.Name));
    mhz_->setText(QString::fromStdString(texts.Mhz));
    volt_->setText(QString::fromStdString(texts.Volt));
    watt_->setText(QString::fromStdString(texts.Watt));
}

void PartsDialog::savedCoolerPicked(int index) {
    const auto& coolers = form_.parts.saved().Coolers;
    // The same guard as for processors, against the coolers' own count.
    if (index < 0 || static_cast<std::size_t>(index) >= coolers.size()) return;
    savedCoolers_->setCurrentIndex(index);
    const parts::CoolerTexts texts = parts::TextsOf(coolers[static_cast<std::size_t>(index)]);
    coolerName_->setText(QString::fromStdString(texts.Name));
    cw_->setText(QString::fromStdString(texts.Cw));
}

// True means that the book was changed, not that the file was written: a failed save is shown, yet
// the callers still go on to pick the part, which is in the book either way.
bool PartsDialog::settle(const std::optional<parts::Refusal>& refusal) {
    if (refusal) {
        showMessage(*refusal);
        return false;
    }
    // The save may take in another window's changes: the lists are shown after it.
    const std::optional<parts::Refusal> stored = file_.save(form_.parts);
    // Ahead of the message, so that the lists behind it already show the merged state.
    refresh();
    if (stored) showMessage(*stored);
    return true;
}

void PartsDialog::exportList() {
    const QString path = QFileDialog::getSaveFileName(this, text(parts::kExportCaption), text(parts::kExportFileName),
                                                      text(parts::kFileFilter));
    // An empty path means that the user cancelled, which needs no message.
    if (path.isEmpty()) return;
    // The export comes from the book in memory, not from a copy of the stored file.
    const std::string json = form_.parts.json();
    // The write replaces the target as a whole, so a failed export leaves an older file of that
    // name as it was.
    if (!writeWholeFile(path, QByteArray(json.data(), static_cast<qsizetype>(json.size()))))
        showMessage({parts::kExportFailedText, parts::kExportFailedTitle});
}

void PartsDialog::importList() {
    const QString path =
        QFileDialog::getOpenFileName(this, text(parts::kImportCaption), QString(), text(parts::kFileFilter));
    if (path.isEmpty()) return;
    // An oversized file arrives cut to one byte over the limit, enough for its size to give it
    // away. An empty file still counts as read and goes on to the import.
    const std::optional<QByteArray> bytes = readSmallFile(path);
    if (!bytes) {
        showMessage({parts::kImportUnreadableText, parts::kImportUnreadableTitle});
        return;
    }
    // The view points into bytes, which lives until the call returns. Going through settle() means
    // an import is saved and shown like any other change.
    settle(form_.parts.importJson(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))));
}

void PartsDialog::showMessage(const parts::Refusal& message) { showModalMessage(this, message.Text, message.Title); }

}  // namespace torvik::qt
