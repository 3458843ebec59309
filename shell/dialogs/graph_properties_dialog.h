#pragma once

#include <string>

#include "graph/window/graph_window.h"
#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/edit_fields.h"

/// The limits and the scales of one graph's X and Y axes. OK sends EV_AUTO_SCALE to switch
/// autoscale off; it does nothing when the graph has gone meanwhile.
class GraphPropertiesDialog : public AppDialog {
public:
    GraphPropertiesDialog(HelpFrame& owner, GraphWindow& graph);
    ~GraphPropertiesDialog() override;

private:
    /// One axis' values and its three controls, whose ids follow each other.
    struct AxisGroup {
        AxisGroup(zDialog& dialog, int firstId, float max, float min, const GenericAxis* axis);

        /// An axis of the chosen kind, to take the place of this one; null for none.
        std::unique_ptr<GenericAxis> replacementFor(const GenericAxis* axis) const;

        float fMax;
        float fMin;
        std::string szKind;
        FloatEdit maximum;
        FloatEdit minimum;
        zListBox kinds;
    };

    zWindowRef<GraphWindow> pGraph;
    AxisGroup x;
    AxisGroup y;
};
