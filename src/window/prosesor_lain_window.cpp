#include "window/prosesor_lain_window.h"

#include <utility>
#include <vector>

#include "parts/part_check.h"
#include "parts/parts_json.h"
#include "window/form1.h"
#include "window/status_line.h"

namespace torvik {
namespace {

template <class Part>
std::vector<std::string> NamesOf(const std::vector<Part>& list) {
    std::vector<std::string> names;
    for (const Part& part : list) names.push_back(part.Name);
    return names;
}

const PartStatus& StatusOf(parts::PartKind kind) {
    return kind == parts::PartKind::Processor ? kProcessorStatus : kCoolerStatus;
}

template <class Part>
int IndexOfName(const std::vector<Part>& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

ProsesorLainWindow::ProsesorLainWindow(Form1& form, const PartsHooks& hooks, Handler onClose)
    : ClosableWindow({"ProsesorLainWindow", Parent::ProsesorLainWindow, kClientArea, kTitle}, std::move(onClose)),
      form_(form),
      hooks_(hooks) {
    fillList(processors_, {});
    fillList(coolers_, {});
    CustomSaved.onClick([this] { showSaved(processors_, CustomSaved.selectedIndex()); });
    CoolerSaved.onClick([this] { showSaved(coolers_, CoolerSaved.selectedIndex()); });
    CustomSave.onClick([this] { keep(processors_); });
    CoolerSave.onClick([this] { keep(coolers_); });
    CustomRename.onClick([this] { rename(processors_); });
    CoolerRename.onClick([this] { rename(coolers_); });
    CustomDelete.onClick([this] { remove(processors_); });
    CoolerDelete.onClick([this] { remove(coolers_); });
    CustomUndo.onClick([this] { undo(processors_); });
    CoolerUndo.onClick([this] { undo(coolers_); });
    // "Pakai prosesor" and "Pakai di Heatsink Fan" close the dialog once the page took the part.
    CustomOK.onClick([this] {
        if (form_.pickOtherProcessor(processorTexts())) close();
    });
    CoolerUse.onClick([this] {
        if (form_.pickSavedCooler(CoolerSaved.selectedIndex())) close();
    });
    CustomCancel.onClick([this] { close(); });
    PartsExport.onClick([this] { exportList(); });
    PartsImport.onClick([this] {
        if (hooks_.chooseImportFile) hooks_.chooseImportFile();
    });
}

parts::ProcessorTexts ProsesorLainWindow::processorTexts() const {
    return {CustomName.text(), CustomMHz.text(), CustomVolt.text(), CustomWatt.text()};
}

parts::CoolerTexts ProsesorLainWindow::coolerTexts() const { return {CoolerName.text(), CoolerCW.text()}; }

void ProsesorLainWindow::fillList(Group& group, const std::string& currentName) {
    const parts::SavedParts& saved = form_.parts.saved();
    const bool processors = group.kind == parts::PartKind::Processor;
    std::vector<std::string> names = processors ? NamesOf(saved.Processors) : NamesOf(saved.Coolers);
    const bool empty = names.empty();
    group.saved.fillTexts(std::move(names));
    group.saved.setPlaceholder(empty ? parts::kNothingSaved : parts::kPickSaved);
    group.saved.setSelectedIndex(processors ? IndexOfName(saved.Processors, currentName)
                                            : IndexOfName(saved.Coolers, currentName));
}

void ProsesorLainWindow::keptChanged() {
    // The picked row may now hold another window's values: none stays picked, so that
    // a pick shows what is kept now.
    fillList(processors_, {});
    fillList(coolers_, {});
}

void ProsesorLainWindow::showSaved(Group& group, int index) {
    const parts::SavedParts& saved = form_.parts.saved();
    if (group.kind == parts::PartKind::Processor) {
        if (index < 0 || static_cast<std::size_t>(index) >= saved.Processors.size()) return;
        const parts::ProcessorTexts texts = parts::TextsOf(saved.Processors[static_cast<std::size_t>(index)]);
        CustomName.setText(texts.Name);
        CustomMHz.setText(texts.Mhz);
        CustomVolt.setText(texts.Volt);
        CustomWatt.setText(texts.Watt);
    } else {
        if (index < 0 || static_cast<std::size_t>(index) >= saved.Coolers.size()) return;
        const parts::CoolerTexts texts = parts::TextsOf(saved.Coolers[static_cast<std::size_t>(index)]);
        CoolerName.setText(texts.Name);
        CoolerCW.setText(texts.Cw);
    }
}

std::string ProsesorLainWindow::currentName(const Group& group) const {
    const int index = group.saved.selectedIndex();
    return index < 0 ? std::string() : group.saved.item(index);
}

bool ProsesorLainWindow::settle(const std::optional<parts::Refusal>& refusal, std::string_view word) {
    // A refusal, or a list that could not be stored, is a message box; the line then says nothing.
    if (refusal) {
        StatusDaftar.setCaption(std::string_view());
        form_.ShowMessage(refusal->Text, refusal->Title);
        return false;
    }
    if (hooks_.store && !hooks_.store(form_.parts.json())) {
        StatusDaftar.setCaption(std::string_view());
        form_.ShowMessage(parts::kStoreFailedText, parts::kStoreFailedTitle);
    } else {
        SayStatus(StatusDaftar, word);
    }
    return true;
}

void ProsesorLainWindow::keep(Group& group) {
    const bool processors = group.kind == parts::PartKind::Processor;
    const std::string name = parts::TidyName(processors ? CustomName.text() : CoolerName.text());
    if (!settle(processors ? form_.parts.keep(processorTexts()) : form_.parts.keep(coolerTexts()),
                StatusOf(group.kind).kept))
        return;
    // The kept row is current, its fields as the page writes the values.
    fillList(group, name);
    showSaved(group, group.saved.selectedIndex());
}

void ProsesorLainWindow::rename(Group& group) {
    const TextBox& nameBox = group.kind == parts::PartKind::Processor ? CustomName : CoolerName;
    const std::string name = parts::TidyName(nameBox.text());
    if (!settle(form_.parts.rename(group.kind, group.saved.selectedIndex(), nameBox.text()),
                StatusOf(group.kind).renamed))
        return;
    fillList(group, name);
    showSaved(group, group.saved.selectedIndex());
}

void ProsesorLainWindow::remove(Group& group) {
    const int index = group.saved.selectedIndex();
    const parts::SavedParts before = form_.parts.saved();
    if (!settle(form_.parts.remove(group.kind, index), StatusOf(group.kind).removed)) return;
    // Kept for "Urungkan"; the fields still show the part, so "Simpan" keeps it again too.
    if (group.kind == parts::PartKind::Processor)
        group.removedProcessor = parts::TextsOf(before.Processors[static_cast<std::size_t>(index)]);
    else
        group.removedCooler = parts::TextsOf(before.Coolers[static_cast<std::size_t>(index)]);
    fillList(group, {});
    group.undo.setEnabled(true);
}

void ProsesorLainWindow::undo(Group& group) {
    const bool processors = group.kind == parts::PartKind::Processor;
    if (processors ? !group.removedProcessor : !group.removedCooler) return;
    // It comes back at the end of its list, as a part kept anew.
    const std::string name = processors ? group.removedProcessor->Name : group.removedCooler->Name;
    if (!settle(processors ? form_.parts.keep(*group.removedProcessor) : form_.parts.keep(*group.removedCooler),
                StatusOf(group.kind).restored))
        return;
    group.removedProcessor.reset();
    group.removedCooler.reset();
    group.undo.setEnabled(false);
    fillList(group, name);
    showSaved(group, group.saved.selectedIndex());
}

void ProsesorLainWindow::exportList() {
    if (!hooks_.saveFile) return;
    const SaveOutcome outcome =
        hooks_.saveFile({parts::kExportDialogTitle, kPartsSave, form_.parts.json(), {}, 1, 0, 0});
    if (outcome == SaveOutcome::Written) SayStatus(StatusDaftar, kExportedStatus);
    if (outcome != SaveOutcome::Failed) return;
    StatusDaftar.setCaption(std::string_view());
    form_.ShowMessage(parts::kExportFailedText, parts::kExportFailedTitle);
}

void ProsesorLainWindow::importChosen(const std::optional<std::string>& bytes) {
    if (!bytes) {
        StatusDaftar.setCaption(std::string_view());
        form_.ShowMessage(parts::kImportUnreadableText, parts::kImportUnreadableTitle);
        return;
    }
    // Both lists may change; each keeps its current row by name, and no field changes.
    const std::string processor = currentName(processors_), cooler = currentName(coolers_);
    // What the file holds, counted as it read: parts of a kept name count too, they took its values.
    const parts::ReadParts file = parts::ReadPartsJson(*bytes);
    if (!settle(form_.parts.importJson(*bytes),
                ImportedStatus(file.parts.Processors.size(), file.parts.Coolers.size())))
        return;
    fillList(processors_, processor);
    fillList(coolers_, cooler);
}

}  // namespace torvik
