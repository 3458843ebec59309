#include "shell/dialogs/graph_properties_dialog.h"

#include "core/notifier.h"
#include "graph/axes/axis_kinds.h"
#include "shell/dialogs/dialog_ids.h"

namespace {

constexpr DWORD HELP_TOPIC = 0xC043;

}  // namespace

GraphPropertiesDialog::AxisGroup::AxisGroup(zDialog& dialog, int firstId, float max, float min,
                                            const GenericAxis* axis)
    : fMax(max),
      fMin(min),
      szKind(axis ? axis->typeName() : ""),
      maximum(dialog, firstId, &fMax, highestAxisLimit(), lowestAxisLimit()),
      minimum(dialog, firstId + 1, &fMin, highestAxisLimit(), lowestAxisLimit()),
      kinds(dialog, firstId + 2, &szKind) {
    AxisKindEnumerator names;
    for (const char* name = names.firstName(); name; name = names.nextName()) kinds.add(name);
    kinds.load();
}

std::unique_ptr<GenericAxis> GraphPropertiesDialog::AxisGroup::replacementFor(
    const GenericAxis* axis) const {
    return axis ? AxisKindEnumerator::createAxis(szKind, *axis) : nullptr;
}

GraphPropertiesDialog::GraphPropertiesDialog(HelpFrame& owner, GraphWindow& graph)
    : AppDialog(owner, "PROPERTIES", HELP_TOPIC),
      pGraph(&graph),
      x(*this, IDC_X_MAXIMUM, graph.worldMax().x, graph.worldMin().x, graph.xAxis()),
      y(*this, IDC_Y_MAXIMUM, graph.worldMax().y, graph.worldMin().y, graph.yAxis()) {
    open();
}

GraphPropertiesDialog::~GraphPropertiesDialog() {
    GraphWindow* graph = pGraph.get();
    if (!isAccepted() || !graph) return;
    graph->worldMax().x = x.fMax;
    graph->worldMin().x = x.fMin;
    graph->worldMax().y = y.fMax;
    graph->worldMin().y = y.fMin;
    graph->setXAxis(x.replacementFor(graph->xAxis()));
    graph->setYAxis(y.replacementFor(graph->yAxis()));
    Notifier::send(EV_AUTO_SCALE, 0);
}
