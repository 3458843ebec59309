#include "shell/dialogs/fft_options_dialog.h"

#include "shell/dialogs/dialog_ids.h"

namespace {

constexpr DWORD HELP_TOPIC = 0xC03E;
/// From an FFT order to its button: 256 points come from frames of 2^9 samples.
constexpr int ORDER_TO_BUTTON = IDC_POINTS_256 - 9;
constexpr int32_t MAX_PERIOD = 65536;
constexpr int32_t MIN_PERIOD = 1;

}  // namespace

FftOptionsDialog::FftOptionsDialog(HelpFrame& owner, Analyser& analyser, bool editable)
    : AppDialog(owner, "FFTOPTIONS", HELP_TOPIC),
      pAnalyser(&analyser),
      nOrderButton(analyser.fftOrder() + ORDER_TO_BUTTON),
      bPdf(analyser.pdfEnabled()),
      bCor(analyser.corEnabled()),
      bExpAvg(analyser.expAvgEnabled()),
      nAvgPeriod(static_cast<int32_t>(analyser.avgPeriod())),
      resolution(*this, IDC_POINTS_256, IDC_POINTS_2048, &nOrderButton),
      pdf(*this, IDC_ENABLE_PDF, &bPdf),
      cor(*this, IDC_ENABLE_COR, &bCor),
      expAvg(*this, IDC_EXP_AVERAGE, &bExpAvg),
      avgPeriod(*this, IDC_AVERAGE_PERIOD, &nAvgPeriod, MAX_PERIOD, MIN_PERIOD) {
    enableItem(IDOK, editable);
    open();
}

FftOptionsDialog::~FftOptionsDialog() {
    if (!isAccepted()) return;
    pAnalyser->setFftOrder(nOrderButton - ORDER_TO_BUTTON);
    pAnalyser->setPdfEnabled(bPdf);
    pAnalyser->setCorEnabled(bCor);
    pAnalyser->setExpAvgEnabled(bExpAvg);
    pAnalyser->avgPeriod() = nAvgPeriod;
}
