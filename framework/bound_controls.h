// The controls of dialogs, which show and store the variables that they are bound to.
#pragma once

#include <string>

#include "framework/control.h"
#include "framework/dialog.h"

class zEdit : public zControl {
public:
    zEdit(zDialog& dialog, int id, std::string* value = nullptr);
    /// A new, hidden field that is bound to nothing.
    zEdit(zWindow& parent, const zSizer& sizer, int id, const std::string& initialText);

    void selectAll() { send(EM_SETSEL, 0, -1); }

    void commit() override;
    void load() override;

private:
    std::string* pText = nullptr;
};

class zCheckBox : public zControl {
public:
    zCheckBox(zDialog& dialog, int id, bool* value);

    void commit() override { *pValue = send(BM_GETCHECK) == BST_CHECKED; }
    void load() override { send(BM_SETCHECK, *pValue ? BST_CHECKED : BST_UNCHECKED); }

private:
    bool* pValue;
};

/// Buttons with consecutive ids, exactly one of which is checked; the variable holds its id. As a
/// window, the group is its first button. The buttons may be owner-drawn.
class zRadioGroup : public zControl {
public:
    zRadioGroup(zDialog& dialog, int first, int last, int* value);

    int first() const { return nFirst; }
    bool contains(int id) const { return nFirst <= id && id <= nLast; }
    int checked() const { return nChecked; }
    /// Sets the variable and shows it.
    void choose(int id);
    void enableAll(bool enabled);

    void commit() override { *pValue = nChecked; }
    /// A value that is none of the ids leaves the check where it is: at first on the first button.
    void load() override;

protected:
    HWND button(int id) const { return GetDlgItem(pDialog->handle(), id); }

private:
    void check(int id);

    zDialog* pDialog;
    int nFirst;
    int nLast;
    int nChecked;
    int* pValue;
    zRegistration clicks;
};

/// What list boxes and drop-down lists share. The variable, if any, holds the selected text.
class zChoiceList : public zControl {
public:
    static constexpr int NONE = -1;

    int count() const { return call(pMessages->nCount); }
    void add(const std::string& entry);
    void remove(int index) { call(pMessages->nDelete, index); }

    int selection() const { return call(pMessages->nGetSelection); }
    /// Empty when nothing is selected.
    std::string selectedText() const;
    /// An index that no entry has selects nothing.
    void select(int index);
    /// Selects the entry that is this whole text, in any case. False, with nothing changed, when
    /// there is none.
    bool selectText(const std::string& entry);

    void commit() override;
    void load() override;

protected:
    struct Messages {
        UINT nCount, nAdd, nDelete, nFind, nGetSelection, nSetSelection, nTextLength, nText;
    };

    zChoiceList(zDialog& dialog, int id, const Messages& messages, std::string* value)
        : zControl(dialog, id), pMessages(&messages), pValue(value) {}

private:
    int call(UINT message, int index = 0, const char* entry = nullptr) const;

    const Messages* pMessages;
    std::string* pValue;
};

/// It starts empty, so load it once it is filled.
class zListBox : public zChoiceList {
public:
    zListBox(zDialog& dialog, int id, std::string* value = nullptr);

private:
    static const Messages MESSAGES;
};

/// It starts empty, so load it once it is filled.
class zComboBox : public zChoiceList {
public:
    zComboBox(zDialog& dialog, int id, std::string* value = nullptr);

private:
    static const Messages MESSAGES;
};
