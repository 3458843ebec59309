// The About dialog, and the Setup dialog in which a device and one of its modes are chosen.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "mminput/mminput.h"
#include "mminput/resource.h"
#include "mminput/wave_modes.h"

namespace {

// Handed to the dialog procedure by address. It may live on the caller's stack, because
// DialogBoxParamA returns only when the dialog has ended.
struct DRVDLGPARAMS {
    POINT pt;  ///< The point of the screen on which the dialog is centred.
    HWND hParent;
    // When false the lists can still be browsed, but OK is disabled.
    bool bCanChange;
    DRVCONTROLBLOCK* pDrvCB;
};

/// How a device is listed, and found again.
std::string deviceText(const std::string& name, int verMajor, int verMinor) {
    return name + ", version " + std::to_string(verMajor) + "." + std::to_string(verMinor);
}

struct Device {
    UINT nId;
    WAVEINCAPSA caps;

    // The version word has the major number in its high byte: 0x040A reads as 4.10.
    int verMajor() const { return HIBYTE(caps.vDriverVersion); }
    int verMinor() const { return LOBYTE(caps.vDriverVersion); }
    std::string text() const { return deviceText(caps.szPname, verMajor(), verMinor()); }
};

std::vector<Device> installedDevices() {
    std::vector<Device> devices;
    for (UINT id = 0, count = waveInGetNumDevs(); id < count; ++id) {
        WAVEINCAPSA caps{};
        // A device that does not answer is left out, so a position in the result need not equal
        // the device's nId.
        if (waveInGetDevCapsA(id, &caps, sizeof caps) == MMSYSERR_NOERROR) {
            devices.push_back({id, caps});
        }
    }
    return devices;
}

/// One of the Setup dialog's two lists. Both are sorted, so entries go by text, not by position.
class ListBox {
public:
    ListBox(HWND hDlg, int id) : hWnd(GetDlgItem(hDlg, id)) {}

    void clear() const { send(LB_RESETCONTENT, 0); }
    void add(const std::string& text) const { send(LB_ADDSTRING, 0, text.c_str()); }

    /// Ignores case. When there is no such entry, none is selected.
    void select(const std::string& text) const {
        // When nothing is found the search gives LB_ERR, which is -1, and LB_SETCURSEL with -1
        // clears the selection.
        send(LB_SETCURSEL, send(LB_FINDSTRINGEXACT, -1, text.c_str()));
    }

    /// Empty when no entry is selected.
    std::string selection() const {
        const LRESULT index = send(LB_GETCURSEL, 0);
        if (index == LB_ERR) return {};
        std::string text(send(LB_GETTEXTLEN, index), '\0');
        // LB_GETTEXTLEN may report more than the text needs, so the string is cut to the length
        // actually copied. The closing null goes where the string keeps its own.
        text.resize(send(LB_GETTEXT, index, text.data()));
        return text;
    }

private:
    LRESULT send(UINT message, WPARAM wParam, const char* text = nullptr) const {
        return SendMessageA(hWnd, message, wParam, reinterpret_cast<LPARAM>(text));
    }

    HWND hWnd;
};

// Lists the devices afresh and compares texts, ignoring case as ListBox::select does. Of two
// devices with the same text the one with the lower id is taken. An empty selection matches none,
// since each text contains at least the version.
std::optional<Device> selectedDevice(HWND hDlg) {
    const std::string text = ListBox(hDlg, IDC_DEVICES).selection();
    for (const Device& device : installedDevices()) {
        if (_stricmp(device.text().c_str(), text.c_str()) == 0) return device;
    }
    return std::nullopt;
}

// Gives an index into WAVE_MODES, not a position in the list, which is sorted and lacks the modes
// that the device cannot do.
std::optional<int> selectedMode(HWND hDlg) {
    const std::string text = ListBox(hDlg, IDC_MODES).selection();
    for (int mode = 0; mode < WAVE_IN_MODES; ++mode) {
        if (text == WAVE_MODES[mode].WaveInModeString) return mode;
    }
    return std::nullopt;
}

// Adds to what the list holds without clearing it, so it is called just once, when the dialog
// starts.
void DrvEnumerateDevices(HWND hDlg) {
    for (const Device& device : installedDevices()) ListBox(hDlg, IDC_DEVICES).add(device.text());
}

/// Lists the modes of the selected device, if there is one.
void DrvEnumerateModes(HWND hDlg) {
    const std::optional<Device> device = selectedDevice(hDlg);
    if (!device) return;
    const ListBox modes(hDlg, IDC_MODES);
    modes.clear();
    for (const WaveMode& mode : WAVE_MODES) {
        // Each mode has its bit in the formats that the device reports.
        if (device->caps.dwFormats & mode.WaveInModeMask) modes.add(mode.WaveInModeString);
    }
}

// The device must be selected first, because the modes are listed for the selected one. The
// explicit call is needed: a selection made by LB_SETCURSEL sends no LBN_SELCHANGE. If the stored
// device is no longer installed, nothing is selected and no modes are added.
void DrvShowDeviceSelection(const DRVCONTROLBLOCK& drv, HWND hDlg) {
    ListBox(hDlg, IDC_DEVICES)
        .select(deviceText(drv.szWaveDriverName, drv.nWaveVerMajor, drv.nWaveVerMinor));
    DrvEnumerateModes(hDlg);
    ListBox(hDlg, IDC_MODES).select(WAVE_MODES[drv.nWaveMode].WaveInModeString);
}

/// Stores the selection. False, with nothing changed, unless there is a device and a mode.
bool DrvAcceptDeviceSelection(DRVCONTROLBLOCK& drv, HWND hDlg) {
    const std::optional<Device> device = selectedDevice(hDlg);
    const std::optional<int> mode = selectedMode(hDlg);
    // Choosing another device refills the modes with none selected, so a mode must be picked again
    // before OK takes effect.
    if (!device || !mode) return false;

    // Copies the whole array, closing null included; both arrays hold MAXPNAMELEN characters.
    std::ranges::copy(device->caps.szPname, drv.szWaveDriverName);
    drv.nWaveVerMajor = device->verMajor();
    drv.nWaveVerMinor = device->verMinor();
    drv.DeviceID = device->nId;
    drv.nWaveMode = *mode;
    // Must follow the new nWaveMode, from which the format is derived.
    DrvInitialiseParameters(drv);
    return true;
}

void DrvCentreDialog(HWND hDlg, POINT pt) {
    RECT rc;
    GetWindowRect(hDlg, &rc);
    // Moves the window by the distance from its centre to pt. With edges at 100 and 300 and pt.x
    // at 500, it shifts by 500 - 200 = 300, to 400 and 600.
    OffsetRect(&rc, pt.x - (rc.left + rc.right) / 2, pt.y - (rc.top + rc.bottom) / 2);
    MoveWindow(hDlg, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

const DRVDLGPARAMS& dialogParams(LONG_PTR address) {
    return *reinterpret_cast<const DRVDLGPARAMS*>(address);
}

void initConfigureDialog(HWND hDlg, const DRVDLGPARAMS& params) {
    DrvEnumerateDevices(hDlg);
    DrvShowDeviceSelection(*params.pDrvCB, hDlg);
    DrvCentreDialog(hDlg, params.pt);
    EnableWindow(GetDlgItem(hDlg, IDOK), params.bCanChange);
}

// Returns whether the command was dealt with, which becomes the dialog procedure's answer.
bool onConfigureCommand(HWND hDlg, int id, int notification) {
    switch (id) {
        case IDOK: {
            DRVCONTROLBLOCK& drv = *dialogParams(GetWindowLongPtrA(hDlg, DWLP_USER)).pDrvCB;
            // Without both a device and a mode the dialog simply stays open.
            if (DrvAcceptDeviceSelection(drv, hDlg)) EndDialog(hDlg, TRUE);
            return true;
        }
        case IDCANCEL: EndDialog(hDlg, FALSE); return true;
        case IDC_DEVICES:
            // The list also reports such things as gaining the focus, which must not refill the
            // modes and so lose the selection.
            if (notification != LBN_SELCHANGE) return false;
            DrvEnumerateModes(hDlg);
            return true;
        case IDC_HELP_BUTTON: return true;  // The driver has no help file.
        default: return false;
    }
}

// Gives the value passed to EndDialog, or -1 when the dialog could not be created.
int runDialog(const char* name, DLGPROC procedure, const DRVDLGPARAMS& params) {
    return static_cast<int>(DialogBoxParamA(hInstance, name, params.hParent, procedure,
                                            reinterpret_cast<LPARAM>(&params)));
}

}  // namespace

extern "C" INT_PTR CALLBACK AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        DrvCentreDialog(hDlg, dialogParams(lParam).pt);
        // TRUE lets the system give the focus to the first control.
        return TRUE;
    }
    const int id = LOWORD(wParam);
    if (message != WM_COMMAND || (id != IDOK && id != IDCANCEL)) return FALSE;
    EndDialog(hDlg, id == IDOK);
    return TRUE;
}

extern "C" INT_PTR CALLBACK ConfigureDlgProc(HWND hDlg, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Only WM_INITDIALOG brings the parameters in lParam, so their address is kept for the OK
        // command.
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        initConfigureDialog(hDlg, dialogParams(lParam));
        return TRUE;
    }
    return message == WM_COMMAND && onConfigureCommand(hDlg, LOWORD(wParam), HIWORD(wParam));
}

// Returns 1 however the dialog was closed.
int WINAPI DrvAbout(void* pVoidCB, HWND hParent, int x, int y) {
    runDialog("ABOUT", AboutDlgProc, {{x, y}, hParent, true, &controlBlock(pVoidCB)});
    return 1;
}

// Returns 1 when a choice was stored and 0 when the dialog was cancelled; runDialog's failure
// value passes through.
int WINAPI DrvConfigure(void* pVoidCB, HWND hParent, int bCanChange, int x, int y) {
    return runDialog("CONFIGURE", ConfigureDlgProc,
                     {{x, y}, hParent, bCanChange != 0, &controlBlock(pVoidCB)});
}
