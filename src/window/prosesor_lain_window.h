#pragma once
// "Prosesor lain": a processor that is not in the catalogue, and the user's kept
// processors and coolers, each group with its own list, fields and steps. Every step is
// decided here, for both editions: which kept row is current in each group afterwards,
// and a step in one group never touches the other's list or fields. "Hapus" can be
// undone with "Urungkan". Made when ProsesorLain is pressed and destroyed when closed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/controls.h"
#include "parts/parts_book.h"
#include "parts/parts_texts.h"
#include "window/closable_window.h"
#include "window/save_request.h"

namespace torvik {

class Form1;

// What the dialog needs from the binding: the place the kept list is stored, and files.
struct PartsHooks {
    // Stores the list's text after every change that went through; false when that
    // failed (the dialog then says the change is lost when the program closes).
    std::function<bool(const std::string& json)> store;
    // "Ekspor...": as ViewHooks::saveFile.
    SaveFileFn saveFile;
    // "Impor...": the binding lets the user choose a file, then hands its bytes to
    // ProsesorLainWindow::importChosen if the window is still open.
    std::function<void()> chooseImportFile;
};

inline constexpr const char* kUndoCaption = "Urungkan";

class ProsesorLainWindow : public ClosableWindow {
public:
    static constexpr const char* kTitle = parts::kDialogTitle;
    static constexpr Place kClientArea{0, 0, 7200, 6255};

    // The fields start empty, no kept row current; onClose runs when the user closes it.
    ProsesorLainWindow(Form1& form, const PartsHooks& hooks, Handler onClose);
    // The file the user chose for "Impor...": its bytes, or nothing when it could not be read.
    void importChosen(const std::optional<std::string>& bytes);
    // The kept lists changed elsewhere: both lists show them with nothing picked; the
    // typed fields stay as they are.
    void keptChanged();

    // The frames first, each made before the controls inside it.
    Frame FrameProsesor{*this,
                        {"FrameProsesor", Parent::ProsesorLainWindow, {120, 120, 6960, 2955}, parts::kProcessorGroup},
                        Parent::FrameProsesor,
                        true};
    Frame FrameCooler{*this,
                      {"FrameCooler", Parent::ProsesorLainWindow, {120, 3195, 6960, 2115}, parts::kCoolerGroup},
                      Parent::FrameCooler,
                      true};

    Label LabelCustomSaved{*this,
                           {"LabelCustomSaved", Parent::FrameProsesor, {120, 360, 1500, 195}, parts::kSavedCaption}};
    DropDownList CustomSaved{*this, {"CustomSaved", Parent::FrameProsesor, {1680, 300, 5100, 315}}};
    Label LabelCustomName{*this,
                          {"LabelCustomName", Parent::FrameProsesor, {120, 780, 1500, 195}, parts::kNameCaption}};
    TextBox CustomName{*this, {"CustomName", Parent::FrameProsesor, {1680, 720, 5100, 315}}};
    Label LabelCustomMHz{*this, {"LabelCustomMHz", Parent::FrameProsesor, {120, 1200, 1500, 195}, parts::kMhzCaption}};
    TextBox CustomMHz{*this, {"CustomMHz", Parent::FrameProsesor, {1680, 1140, 1500, 315}}};
    Label SatuanCustomMHz{*this, {"SatuanCustomMHz", Parent::FrameProsesor, {3240, 1200, 600, 195}, parts::kMhzUnit}};
    Label LabelCustomVolt{*this,
                          {"LabelCustomVolt", Parent::FrameProsesor, {120, 1620, 1500, 195}, parts::kVoltCaption}};
    TextBox CustomVolt{*this, {"CustomVolt", Parent::FrameProsesor, {1680, 1560, 1500, 315}}};
    Label SatuanCustomVolt{*this,
                           {"SatuanCustomVolt", Parent::FrameProsesor, {3240, 1620, 600, 195}, parts::kVoltUnit}};
    Label LabelCustomWatt{*this,
                          {"LabelCustomWatt", Parent::FrameProsesor, {120, 2040, 1500, 195}, parts::kWattCaption}};
    TextBox CustomWatt{*this, {"CustomWatt", Parent::FrameProsesor, {1680, 1980, 1500, 315}}};
    Label SatuanCustomWatt{*this,
                           {"SatuanCustomWatt", Parent::FrameProsesor, {3240, 2040, 600, 195}, parts::kWattUnit}};
    PushButton CustomSave{*this, {"CustomSave", Parent::FrameProsesor, {120, 2460, 1170, 375}, parts::kSaveCaption}};
    PushButton CustomRename{*this,
                            {"CustomRename", Parent::FrameProsesor, {1350, 2460, 1170, 375}, parts::kRenameCaption}};
    PushButton CustomDelete{*this,
                            {"CustomDelete", Parent::FrameProsesor, {2580, 2460, 1170, 375}, parts::kDeleteCaption}};
    PushButton CustomUndo{*this, {"CustomUndo", Parent::FrameProsesor, {3810, 2460, 1170, 375}, kUndoCaption}, false};

    Label LabelCoolerSaved{*this,
                           {"LabelCoolerSaved", Parent::FrameCooler, {120, 360, 1500, 195}, parts::kSavedCaption}};
    DropDownList CoolerSaved{*this, {"CoolerSaved", Parent::FrameCooler, {1680, 300, 5100, 315}}};
    Label LabelCoolerName{*this, {"LabelCoolerName", Parent::FrameCooler, {120, 780, 1500, 195}, parts::kNameCaption}};
    TextBox CoolerName{*this, {"CoolerName", Parent::FrameCooler, {1680, 720, 5100, 315}}};
    Label LabelCoolerCW{*this, {"LabelCoolerCW", Parent::FrameCooler, {120, 1200, 1500, 195}, parts::kCwCaption}};
    TextBox CoolerCW{*this, {"CoolerCW", Parent::FrameCooler, {1680, 1140, 1500, 315}}};
    Label SatuanCoolerCW{*this, {"SatuanCoolerCW", Parent::FrameCooler, {3240, 1200, 600, 195}, parts::kCwUnit}};
    PushButton CoolerSave{*this, {"CoolerSave", Parent::FrameCooler, {120, 1620, 1170, 375}, parts::kSaveCaption}};
    PushButton CoolerRename{*this,
                            {"CoolerRename", Parent::FrameCooler, {1350, 1620, 1170, 375}, parts::kRenameCaption}};
    PushButton CoolerDelete{*this,
                            {"CoolerDelete", Parent::FrameCooler, {2580, 1620, 1170, 375}, parts::kDeleteCaption}};
    PushButton CoolerUndo{*this, {"CoolerUndo", Parent::FrameCooler, {3810, 1620, 1170, 375}, kUndoCaption}, false};
    PushButton CoolerUse{*this, {"CoolerUse", Parent::FrameCooler, {5040, 1620, 1800, 375}, parts::kUseCoolerCaption}};

    PushButton PartsExport{*this,
                           {"PartsExport", Parent::ProsesorLainWindow, {120, 5430, 1170, 375}, parts::kExportCaption}};
    PushButton PartsImport{*this,
                           {"PartsImport", Parent::ProsesorLainWindow, {1350, 5430, 1170, 375}, parts::kImportCaption}};
    PushButton CustomOK{*this,
                        {"CustomOK", Parent::ProsesorLainWindow, {3990, 5430, 1800, 375}, parts::kUseProcessorCaption}};
    PushButton CustomCancel{
        *this, {"CustomCancel", Parent::ProsesorLainWindow, {5850, 5430, 1170, 375}, parts::kCancelCaption}};
    // What the last change of the kept lists, the export or the import did (status_line.h).
    Label StatusDaftar{*this, {"StatusDaftar", Parent::ProsesorLainWindow, {120, 5895, 6960, 255}}};

private:
    // One group of the dialog: its list, its fields and its steps on one kind of part.
    struct Group {
        parts::PartKind kind;
        DropDownList& saved;
        PushButton& undo;
        std::optional<parts::ProcessorTexts> removedProcessor;  // what "Urungkan" brings back
        std::optional<parts::CoolerTexts> removedCooler;
    };

    parts::ProcessorTexts processorTexts() const;
    parts::CoolerTexts coolerTexts() const;
    // The group's list as kept, the row of `name` (tidied) current, or none.
    void fillList(Group& group, const std::string& currentName);
    // The fields of the group from its kept row `index`.
    void showSaved(Group& group, int index);
    // The step's refusal shown, or the list stored and `word` said; true when the step went through.
    bool settle(const std::optional<parts::Refusal>& refusal, std::string_view word);
    void keep(Group& group);
    void rename(Group& group);
    void remove(Group& group);
    void undo(Group& group);
    void exportList();
    std::string currentName(const Group& group) const;

    Form1& form_;
    const PartsHooks& hooks_;
    Group processors_{parts::PartKind::Processor, CustomSaved, CustomUndo, {}, {}};
    Group coolers_{parts::PartKind::Cooler, CoolerSaved, CoolerUndo, {}, {}};
};

}  // namespace torvik
