#include "shell/dialogs/new_graph_dialog.h"

#include "core/task.h"
#include "framework/app.h"
#include "graph/kinds/graph_mdi_child.h"

namespace {

constexpr DWORD HELP_TOPIC = 0xC042;

/// A group that is not offered falls back to its first button.
void offer(zRadioGroup& group, bool offered) {
    if (!offered) group.choose(group.first());
    group.enableAll(offered);
}

bool isProgramEnding() {
    const zWindow* mainWindow = zApp::instance().mainWindow();
    return !mainWindow || !mainWindow->handle() || Task::isQuitting();
}

}  // namespace

NewGraphDialog::NewGraphDialog(HelpFrame& owner, NewGraphRequest& request,
                               const GraphProperties& properties, bool corEnabled, bool pdfEnabled,
                               PrintSetupSlot printSetup)
    : AppDialog(owner, "NEWGRAPH", HELP_TOPIC),
      pGraphProperties(&properties),
      pRequest(&request),
      ppPrintSetup(printSetup),
      nType(request.type()),
      nXAxis(request.xAxis()),
      nYAxis(request.yAxis()),
      nFormat(request.format()),
      nLastFormat(nFormat),
      kinds(*this, GRAPH_INST_SPECTRUM_A, GRAPH_PROBABILITY_DENSITY_B, &nType),
      xScales(*this, X_AXIS_LINEAR, X_AXIS_LOG, &nXAxis),
      yScales(*this, Y_AXIS_LINEAR, Y_AXIS_LOG, &nYAxis),
      formats(*this, FORMAT_REAL, FORMAT_LOCUS, &nFormat) {
    if (!corEnabled) withholdKinds(GRAPH_AUTO_CORRELATION_A, GRAPH_CROSS_CORRELATION);
    if (!pdfEnabled) withholdKinds(GRAPH_PROBABILITY_DENSITY_A, GRAPH_PROBABILITY_DENSITY_B);
    applyKind(kinds.checked());
    open();
}

NewGraphDialog::~NewGraphDialog() {
    if (!isAccepted()) return;
    pRequest->type() = nType;
    pRequest->xAxis() = nXAxis;
    pRequest->yAxis() = nYAxis;
    pRequest->format() = nFormat;

    // Lets the windows behind the dialog repaint before the graph is built.
    Task::yield();
    if (isProgramEnding()) return;
    pOwner->adopt(std::make_unique<GraphMdiChild>(*pOwner, *pRequest, pGraphProperties))
        .setPrintSetup(ppPrintSetup);
}

bool NewGraphDialog::onCommand(const zCommandEvent& event) {
    if (event.nCode != BN_CLICKED || !isItemEnabled(event.nId)) return false;
    if (kinds.contains(event.nId)) {
        applyKind(event.nId);
    } else if (formats.contains(event.nId)) {
        nLastFormat = event.nId;
        applyFormat(nLastFormat);
    }
    return false;
}

void NewGraphDialog::withholdKinds(int first, int last) {
    if (first <= nType && nType <= last) kinds.choose(GRAPH_INST_TIME_AB);
    for (int id = first; id <= last; ++id) enableItem(id, false);
}

void NewGraphDialog::applyKind(int kind) {
    const bool isComplex = kind == GRAPH_CROSS_SPECTRUM || kind == GRAPH_TRANSFER_FUNCTION;
    offer(formats, isComplex);
    if (isComplex) {
        applyFormat(nLastFormat);
    } else {
        const bool isSpectrum = kind <= GRAPH_POWER_SPECTRUM_AB;
        offer(xScales, isSpectrum || kind == GRAPH_COHERENCE);
        offer(yScales, isSpectrum);
    }
}

void NewGraphDialog::applyFormat(int format) {
    const bool linearOnly =
        format == FORMAT_REAL || format == FORMAT_IMAGINARY || format == FORMAT_LOCUS;
    offer(xScales, !linearOnly);
    offer(yScales, !linearOnly && format != FORMAT_PHASE);
}
