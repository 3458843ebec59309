// Edit fields that refuse what they cannot use, and say why.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/bound_controls.h"

class ValidatedEdit : public zEdit {
public:
    using zEdit::zEdit;

    /// On a complaint it beeps, shows the complaint and selects the text.
    bool validate() override;

protected:
    /// Beeps at the characters that are not accepted, and drops them.
    LRESULT windowProc(zEvent& event) override;

    /// What is wrong with the text; empty when nothing is.
    virtual std::string complaint() const = 0;
    /// The characters that may be typed; empty for all.
    virtual std::string_view acceptedKeys() const { return {}; }
};

class FloatEdit : public ValidatedEdit {
public:
    FloatEdit(zDialog& dialog, int id, float* value, float maximum, float minimum);
    FloatEdit(zWindow& parent, const zSizer& sizer, int id, const std::string& initialText)
        : ValidatedEdit(parent, sizer, id, initialText) {}

    void bind(float* value) { pValue = value; }

    /// A text that still shows the variable leaves it alone, with the digits that were not shown.
    void commit() override;
    void load() override;

private:
    std::string complaint() const override;
    std::string_view acceptedKeys() const override { return "\b+-.0123456789Ee"; }

    float fMax = 1e37f;
    float fMin = -1e37f;
    float* pValue = nullptr;
    int nPrecision = 4;
};

class IntegerEdit : public ValidatedEdit {
public:
    IntegerEdit(zDialog& dialog, int id, int32_t* value, int32_t maximum, int32_t minimum);
    IntegerEdit(zWindow& parent, const zSizer& sizer, int id, const std::string& initialText)
        : ValidatedEdit(parent, sizer, id, initialText) {}

    void bind(int32_t* value) { pValue = value; }

    void commit() override;
    void load() override;

protected:
    std::string complaint() const override;
    std::string_view acceptedKeys() const override { return "\b+-0123456789"; }

    int32_t nMax = INT32_MAX;
    int32_t nMin = INT32_MIN;
    int32_t* pValue = nullptr;
};

class HexEdit : public IntegerEdit {
public:
    /// Eight digits at the most, whatever is asked for.
    HexEdit(zDialog& dialog, int id, int32_t* value, int digits, int32_t maximum, int32_t minimum);
    HexEdit(zWindow& parent, const zSizer& sizer, int id, const std::string& initialText)
        : IntegerEdit(parent, sizer, id, initialText) {}

    void commit() override;
    void load() override;

private:
    std::string complaint() const override;
    std::string_view acceptedKeys() const override { return "\b0123456789ABCDEFabcdef"; }
};

class DosPathEdit : public ValidatedEdit {
public:
    /// The style is added to the item's own.
    DosPathEdit(zDialog& dialog, int id, DWORD style, std::string* path);
    DosPathEdit(zWindow& parent, const zSizer& sizer, int id, const std::string& initialText)
        : ValidatedEdit(parent, sizer, id, initialText) {}

    /// An acceptable path is then shown in lower case.
    bool validate() override;

private:
    std::string complaint() const override;
};

/// Whether the file may be written: the user agrees to lose the one that is there, or a new one can
/// be made. When it cannot, the user is told. No file is changed or left behind.
[[nodiscard]] bool confirmOverwrite(const std::string& path, const std::string& caption);
