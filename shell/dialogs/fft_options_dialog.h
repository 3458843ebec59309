#pragma once

#include "engine/analyser.h"
#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/edit_fields.h"

class FftOptionsDialog : public AppDialog {
public:
    /// Unless it is editable, the dialog only shows the settings: OK is greyed.
    FftOptionsDialog(HelpFrame& owner, Analyser& analyser, bool editable);
    ~FftOptionsDialog() override;

private:
    Analyser* pAnalyser;
    int nOrderButton;
    bool bPdf;
    bool bCor;
    bool bExpAvg;
    int32_t nAvgPeriod;

    zRadioGroup resolution;
    zCheckBox pdf;
    zCheckBox cor;
    zCheckBox expAvg;
    IntegerEdit avgPeriod;
};
