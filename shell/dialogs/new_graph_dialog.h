#pragma once

#include "framework/bound_controls.h"
#include "graph/graph_properties.h"
#include "graph/kinds/new_graph_request.h"
#include "graph/window/drawing_pane.h"
#include "shell/dialogs/app_dialog.h"

/// Chooses what a new graph shows. OK keeps the choice in the request and opens the graph.
class NewGraphDialog : public AppDialog {
public:
    /// The two flags tell which of those results the analyser is computing.
    NewGraphDialog(HelpFrame& owner, NewGraphRequest& request, const GraphProperties& properties,
                   bool corEnabled, bool pdfEnabled, PrintSetupSlot printSetup);
    ~NewGraphDialog() override;

private:
    bool onCommand(const zCommandEvent& event) override;

    /// Greys these kinds, and moves the choice away from them.
    void withholdKinds(int first, int last);
    /// Each greys the choices that do not go with the kind or the format.
    void applyKind(int kind);
    void applyFormat(int format);

    const GraphProperties* pGraphProperties;
    NewGraphRequest* pRequest;
    PrintSetupSlot ppPrintSetup;
    int nType;
    int nXAxis;
    int nYAxis;
    int nFormat;
    /// The format that was clicked last; greying the formats does not change it.
    int nLastFormat;

    zRadioGroup kinds;
    zRadioGroup xScales;
    zRadioGroup yScales;
    zRadioGroup formats;
};
