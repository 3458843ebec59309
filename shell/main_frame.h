#pragma once

#include <memory>
#include <string>

#include "framework/printer.h"
#include "shell/bars/app_status_bar.h"
#include "shell/bars/app_tool_bar.h"
#include "shell/help_frame.h"
#include "shell/ui_state.h"

class Analyser;
class GraphProperties;
class NewGraphRequest;

/// Trel's one top-level window. It carries out every command, and keeps sessions and options in
/// their files.
class MainFrame : public HelpFrame {
public:
    MainFrame();
    ~MainFrame() override;

    /// What the commands work on. These are made after the frame, and must outlive it.
    void connect(Analyser& analyser, GraphProperties& properties, NewGraphRequest& request);

    /// Every graph keeps this address, so a new choice of printer reaches them all.
    std::unique_ptr<zPrinterSettings>* printSetup() { return &pPrintSetup; }

    void openSession();
    /// False when the file could not be written, which the user has been told. The file that was
    /// there before is then untouched. Cancelling is no failure.
    bool saveSession();
    bool saveSessionAs();

    /// False, with nothing changed and the user told, when it is not one of Trel's options files.
    bool readOptions(const std::string& path);
    bool writeOptions(const std::string& path);
    /// How the options file wants the window to be shown at first.
    int startShowState() const { return nStartShowState; }

protected:
    void onSize(const zSizeEvent& event) override;
    void onMove() override;
    bool canClose() override;
    bool onCommand(const zCommandEvent& command) override;

private:
    void buildMenu();
    /// False when the command is not one of Trel's.
    bool carryOut(int command);
    template <class Dialog, class... Arguments>
    void openDialog(Arguments&&... arguments);

    bool ask(const std::string& question) const;
    void warn(const std::string& text) const;
    /// Whether a change of driver or engine settings would spoil no measurement.
    bool mayChange() const;

    void closeAllGraphs();
    void newSession();
    void offerDriverSetup();
    void configureDriver();
    bool writeSession(const std::string& path);
    void saveOptionsAs();
    void openOptions();
    void readPlacement(IniFile& ini);
    void writePlacement(IniFile& ini) const;

    Analyser* pAnalyser = nullptr;
    GraphProperties* pGraphProperties = nullptr;
    NewGraphRequest* pNewGraphRequest = nullptr;

    std::unique_ptr<AppToolBar> pToolBar;
    std::unique_ptr<AppStatusBar> pStatusBar;
    std::unique_ptr<UiState> pUiState;
    std::unique_ptr<zPrinterSettings> pPrintSetup;

    /// SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED.
    int nShowState = SW_SHOWNORMAL;
    int nStartShowState = SW_SHOWNORMAL;
    /// Where the window is when it is neither minimised nor maximised.
    zRect rRestored;
};

/// The name of the options file beside the program.
constexpr char OPTIONS_FILE_NAME[] = "TREL32.INI";
