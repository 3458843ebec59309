/*
 * Ties dialog controls to the caller's variables: load() shows the variable and commit() stores
 * the control's state back. Only pointers are held, so a variable must last as long as its control
 * may use it. Edit fields, check boxes and radio groups load as they are constructed, whereas
 * lists must be filled first. List boxes and combo boxes share their code through a table of
 * message numbers.
 */
#include "framework/bound_controls.h"

// Edit fields and check boxes

zEdit::zEdit(zDialog& dialog, int id, std::string* value) : zControl(dialog, id), pText(value) {
    zEdit::load();
}

zEdit::zEdit(zWindow& parent, const zSizer& sizer, int id, const std::string& initialText)
    : zControl(parent, sizer, "EDIT", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, id) {
    setText(initialText);
}

void zEdit::commit() {
    if (pText) *pText = text();
}

void zEdit::load() {
    if (pText) setText(*pText);
}

zCheckBox::zCheckBox(zDialog& dialog, int id, bool* value) : zControl(dialog, id), pValue(value) {
    zCheckBox::load();
}

// Radio groups

zRadioGroup::zRadioGroup(zDialog& dialog, int first, int last, int* value)
    : zControl(dialog, first),
      pDialog(&dialog),
      nFirst(first),
      nLast(last),
      nChecked(first),
      pValue(value),
      clicks(dialog.addHandler(WM_COMMAND, [this](const zEvent& event) {
          // WM_COMMAND carries the control's id in the low word and the notification in the high
          // word.
          const int id = LOWORD(event.wParam);
          if (HIWORD(event.wParam) == BN_CLICKED && contains(id) && pDialog->isItemEnabled(id)) {
              check(id);
          }
          return false;
      })) {
    zRadioGroup::load();
}

// An id outside the group is stored all the same but leaves the check where it was, and the next
// commit() overwrites it with the checked id.
void zRadioGroup::choose(int id) {
    *pValue = id;
    load();
}

void zRadioGroup::enableAll(bool enabled) {
    for (int id = nFirst; id <= nLast; ++id) pDialog->enableItem(id, enabled);
}

void zRadioGroup::load() {
    check(contains(*pValue) ? *pValue : nChecked);
}

void zRadioGroup::check(int id) {
    // Owner-drawn buttons need this to show the change. It must come before nChecked is updated,
    // while that still names the old button; the painting itself follows later.
    InvalidateRect(button(nChecked), nullptr, FALSE);
    InvalidateRect(button(id), nullptr, FALSE);
    nChecked = id;
    CheckRadioButton(pDialog->handle(), nFirst, nLast, id);

    // The Tab key enters the group at the checked button, and so never changes the choice.
    for (int other = nFirst; other <= nLast; ++other) {
        const LONG style = GetWindowLongA(button(other), GWL_STYLE) & ~WS_TABSTOP;
        SetWindowLongA(button(other), GWL_STYLE, other == id ? style | WS_TABSTOP : style);
    }
}

// Lists

int zChoiceList::call(UINT message, int index, const char* entry) const {
    return static_cast<int>(send(message, index, reinterpret_cast<LPARAM>(entry)));
}

void zChoiceList::add(const std::string& entry) {
    call(pMessages->nAdd, 0, entry.c_str());
}

std::string zChoiceList::selectedText() const {
    const int index = selection();
    if (index == NONE) return {};
    // The reported length leaves out the terminator, for which the string has its own place. It
    // may also exceed the real text, so the string is then cut to the number of characters copied.
    std::string entry(call(pMessages->nTextLength, index), '\0');
    entry.resize(call(pMessages->nText, index, entry.data()));
    return entry;
}

void zChoiceList::select(int index) {
    // With three entries, 0 to 2 pass and 3 becomes NONE, which clears the selection.
    call(pMessages->nSetSelection, 0 <= index && index < count() ? index : NONE);
}

bool zChoiceList::selectText(const std::string& entry) {
    // Starting after index -1 searches the whole list from the top.
    const int index = call(pMessages->nFind, NONE, entry.c_str());
    if (index != NONE) select(index);
    return index != NONE;
}

void zChoiceList::commit() {
    if (pValue) *pValue = selectedText();
}

void zChoiceList::load() {
    // When the text is not in the list, nothing stays selected, and a commit() would then store an
    // empty text.
    if (pValue && !selectText(*pValue)) select(NONE);
}

// The order must match the fields of Messages, since they are filled by position.
const zChoiceList::Messages zListBox::MESSAGES{LB_GETCOUNT,        LB_ADDSTRING, LB_DELETESTRING,
                                               LB_FINDSTRINGEXACT, LB_GETCURSEL, LB_SETCURSEL,
                                               LB_GETTEXTLEN,      LB_GETTEXT};

zListBox::zListBox(zDialog& dialog, int id, std::string* value)
    : zChoiceList(dialog, id, MESSAGES, value) {}

const zChoiceList::Messages zComboBox::MESSAGES{CB_GETCOUNT,        CB_ADDSTRING, CB_DELETESTRING,
                                                CB_FINDSTRINGEXACT, CB_GETCURSEL, CB_SETCURSEL,
                                                CB_GETLBTEXTLEN,    CB_GETLBTEXT};

zComboBox::zComboBox(zDialog& dialog, int id, std::string* value)
    : zChoiceList(dialog, id, MESSAGES, value) {}
