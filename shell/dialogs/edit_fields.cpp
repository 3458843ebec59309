#include "shell/dialogs/edit_fields.h"

#include <algorithm>

#include "framework/app.h"
#include "shell/dialogs/field_rules.h"

bool ValidatedEdit::validate() {
    const std::string message = complaint();
    if (message.empty()) return true;

    // The box belongs to the field's own dialog, so that the dialog cannot be worked behind it.
    const zWindow* mainWindow = zApp::instance().mainWindow();
    MessageBeep(MB_OK);
    MessageBoxA(GetAncestor(handle(), GA_ROOT), message.c_str(),
                mainWindow ? mainWindow->title().c_str() : "", MB_OK | MB_ICONWARNING);
    selectAll();
    return false;
}

LRESULT ValidatedEdit::windowProc(zEvent& event) {
    const std::string_view keys = acceptedKeys();
    if (event.nMessage == WM_CHAR && !keys.empty() &&
        keys.find(static_cast<char>(event.wParam)) == keys.npos) {
        MessageBeep(MB_OK);
        return 0;
    }
    return zEdit::windowProc(event);
}

// FloatEdit

FloatEdit::FloatEdit(zDialog& dialog, int id, float* value, float maximum, float minimum)
    : ValidatedEdit(dialog, id), fMax(maximum), fMin(minimum), pValue(value) {
    FloatEdit::load();
}

std::string FloatEdit::complaint() const {
    return checkFloat(text(), fMax, fMin);
}

void FloatEdit::commit() {
    if (pValue && text() != formatFloat(*pValue, nPrecision)) {
        *pValue = scanFloat(text()).value_or(*pValue);
    }
}

void FloatEdit::load() {
    if (pValue) setText(formatFloat(*pValue, nPrecision));
}

// IntegerEdit

IntegerEdit::IntegerEdit(zDialog& dialog, int id, int32_t* value, int32_t maximum, int32_t minimum)
    : ValidatedEdit(dialog, id), nMax(maximum), nMin(minimum), pValue(value) {
    IntegerEdit::load();
}

std::string IntegerEdit::complaint() const {
    return checkInteger(text(), nMax, nMin);
}

void IntegerEdit::commit() {
    if (pValue) *pValue = static_cast<int32_t>(scanInteger(text()).value_or(*pValue));
}

void IntegerEdit::load() {
    if (pValue) setText(std::to_string(*pValue));
}

// HexEdit

HexEdit::HexEdit(zDialog& dialog, int id, int32_t* value, int digits, int32_t maximum,
                 int32_t minimum)
    : IntegerEdit(dialog, id, value, maximum, minimum) {
    constexpr int MAX_DIGITS = 8;
    send(EM_LIMITTEXT, std::min(digits, MAX_DIGITS));
    HexEdit::load();
}

std::string HexEdit::complaint() const {
    return checkHex(text(), nMax, nMin);
}

void HexEdit::commit() {
    if (pValue) *pValue = static_cast<int32_t>(scanHex(text()).value_or(*pValue));
}

void HexEdit::load() {
    if (pValue) setText(formatHex(*pValue));
}

// Paths

DosPathEdit::DosPathEdit(zDialog& dialog, int id, DWORD style, std::string* path)
    : ValidatedEdit(dialog, id, path) {
    SetWindowLongA(handle(), GWL_STYLE,
                   GetWindowLongA(handle(), GWL_STYLE) | static_cast<LONG>(style));
}

std::string DosPathEdit::complaint() const {
    return checkDosPath(text());
}

bool DosPathEdit::validate() {
    if (!ValidatedEdit::validate()) return false;
    std::string path = text();
    setText(CharLowerA(path.data()));
    return true;
}

bool confirmOverwrite(const std::string& path, const std::string& caption) {
    const auto tell = [&](const std::string& text, UINT style) {
        return MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(),
                           style | MB_ICONWARNING);
    };
    const HANDLE trial = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (trial != INVALID_HANDLE_VALUE) {
        CloseHandle(trial);
        return true;
    }
    if (GetLastError() == ERROR_FILE_EXISTS) {
        return tell("File " + path + " already exists. Do you wish to overwrite " + path + " ?",
                    MB_YESNO) == IDYES;
    }
    tell("Invalid file path. File " + path + " cannot be created.", MB_OK);
    return false;
}
