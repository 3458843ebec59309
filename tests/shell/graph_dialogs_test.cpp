// The dialogs that make graphs and change their looks.
#include <algorithm>

#include "graph/kinds/graph_mdi_child.h"
#include "shell/dialogs/graph_properties_dialog.h"
#include "shell/dialogs/new_graph_dialog.h"
#include "shell/dialogs/property_options_dialog.h"
#include "tests/shell/dialog_fixture.h"

namespace {

using Values = std::vector<int32_t>;

/// Notes the values that are sent with one code.
class Listener {
public:
    explicit Listener(NotificationCode code) : subscription({this, &Listener::note}, code) {}

    Values values;

private:
    bool note(const Notification& notification) {
        values.push_back(notification.value());
        return false;
    }

    // Declared after values, so that values is already there when the subscription is made and
    // still there while it is destroyed.
    ScopedSubscription subscription;
};

class GraphDialogs : public DialogFixture {
protected:
    // cor and pdf decide which kinds of graph the dialog enables, as OpensOnAKindThatCanBeShown
    // checks.
    void openNewGraph(bool cor = true, bool pdf = true) {
        open<NewGraphDialog>(request, properties, cor, pdf, &printer);
    }
    // The frame takes ownership, so the reference is good only as long as the child window lives.
    // The graph is built from the state of request at the time of the call.
    GraphMdiChild& openGraph() {
        return frame.adopt(std::make_unique<GraphMdiChild>(frame, request, &properties));
    }

    NewGraphRequest request{analyser};
    std::unique_ptr<zPrinterSettings> printer = std::make_unique<zPrinterSettings>();
};

TEST_F(GraphDialogs, EachHasItsHelpTopic) {
    open<GraphPropertiesDialog>(*openGraph().graph());
    click(IDC_DIALOG_HELP);
    open<PropertyOptionsDialog>(properties);
    click(IDC_DIALOG_HELP);
    openNewGraph();
    click(IDC_DIALOG_HELP);
    // The calls add up in the order in which the dialogs were opened: graph properties, property
    // options, new graph.
    EXPECT_EQ(frame.helpCalls,
              (std::vector<TestFrame::HelpCall>{
                  {HELP_CONTEXT, 0xC043}, {HELP_CONTEXT, 0xC03F}, {HELP_CONTEXT, 0xC042}}));
}

// Property Options

class PropertyOptions : public GraphDialogs {
protected:
    // Swatches count from IDC_FIRST_SWATCH, and the offset is also the entry in the system
    // palette. The two constants after them are category indices instead: Trace #n is at TRACE_1 +
    // n - 1.
    static constexpr int DARK_RED_SWATCH = IDC_FIRST_SWATCH + 1;
    static constexpr int GREEN_SWATCH = IDC_FIRST_SWATCH + 10;
    static constexpr int FRAME_BACKGROUND = 1;
    static constexpr int TRACE_1 = 7;

    // The list gets the focus first, so that a following Tab moves from the list to the swatches.
    void showCategory(const std::string& name) {
        SetFocus(dialog.item(IDC_CATEGORY_LIST).handle());
        dialog.item(IDC_CATEGORY_LIST).choose(name);
    }
    // Reads what the properties hold, not what the dialog shows, so choices that are still pending
    // do not appear here.
    std::vector<zColour> graphColours() const {
        std::vector<zColour> colours;
        for (int i = 0; i < properties.categoryCount(); ++i)
            colours.push_back(properties.graphColour(i));
        return colours;
    }

    // One listener serves the whole test and is never emptied, so its values add up over all the
    // dialogs opened.
    Listener changes{EV_PROPERTIES_CHANGED};
};

TEST_F(PropertyOptions, CategoriesTakeTheSwatchesChosenByMouseOrKeysOnOkOnly) {
    std::vector<zColour> expected = graphColours();
    // Cancel comes first: its round must leave the colours as they were, and the OK round then
    // makes the same choices and must store them.
    for (const int button : {IDCANCEL, IDOK}) {
        open<PropertyOptionsDialog>(properties);
        showCategory("Frame background");
        click(DARK_RED_SWATCH);

        // Tabbing through the swatches changes nothing.
        showCategory("Trace #2");
        pressKey(VK_TAB);
        pressKey(VK_TAB);

        showCategory("Trace #1");
        pressKey(VK_TAB);
        // Tab lands on the swatch that has the colour of the category, here the green of Trace #1.
        EXPECT_EQ(focusedItem(), GREEN_SWATCH);
        // Two steps to the right lead from swatch 10 to swatch 12, which is the blue expected
        // below.
        pressKey(VK_RIGHT);
        pressKey(VK_RIGHT);
        closeWith(button);

        if (button == IDOK) {
            expected[FRAME_BACKGROUND] = zColour(128, 0, 0);
            expected[TRACE_1] = zColour(0, 0, 255);
        }
        EXPECT_EQ(graphColours(), expected);
        // Values{1} is a list with the single value 1, not a list of one zero. After both rounds
        // there is one notification, sent by OK.
        EXPECT_EQ(changes.values, button == IDOK ? Values{1} : Values{});
    }
}

TEST_F(PropertyOptions, ColourThatNoSwatchHasIsReplacedOnlyWhenLeftOrAccepted) {
    // No swatch may have this colour, or the test would no longer reach the case it is about.
    constexpr zColour UNOFFERED(1, 2, 3);
    Palette colours = properties.graphPalette();
    colours.entry(TRACE_1 + 1) = UNOFFERED;
    colours.entry(TRACE_1 + 2) = UNOFFERED;
    properties.setGraphPalette(colours);

    open<PropertyOptionsDialog>(properties);
    showCategory("Trace #1");
    // Trace #2 shows the swatch of Trace #1 still, and takes it on leaving; Trace #3 on OK.
    showCategory("Trace #2");
    showCategory("Trace #3");
    closeWith(IDOK);
    const zColour green = properties.graphColour(TRACE_1);
    EXPECT_EQ(properties.graphColour(TRACE_1 + 1), green);
    EXPECT_EQ(properties.graphColour(TRACE_1 + 2), green);

    // Puts the unoffered colour back, since the OK above has replaced it with green.
    colours.entry(TRACE_1 + 1) = UNOFFERED;
    properties.setGraphPalette(colours);
    open<PropertyOptionsDialog>(properties);
    showCategory("Trace #2");
    closeWith(IDCANCEL);
    EXPECT_EQ(properties.graphColour(TRACE_1 + 1), UNOFFERED);
}

TEST_F(PropertyOptions, ColourButtonChangesTheSwatchAndTheShownCategory) {
    // The control id of the edit field for red in the colour chooser.
    constexpr int RED_FIELD = 706;
    open<PropertyOptionsDialog>(properties);
    showCategory("Trace #1");
    dialog.press(IDC_CHOOSE_COLOUR);
    asUser([] {
        // The title is matched by the letters that "Color" and "Colour" share. The chooser is
        // found through the process id and this title, not through the dialog object.
        const RemoteWindow chooser = waitForWindow(GetCurrentProcessId(), "Colo");
        chooser.item(RED_FIELD).setText("99");
        chooser.closeWith(IDOK);
    });
    closeWith(IDOK);
    // The swatch was (0, 255, 0), and only its red part is edited, which gives (99, 255, 0). The
    // new colour goes both to entry 10 of the system palette and to the category on show.
    EXPECT_EQ(properties.systemPalette().entry(GREEN_SWATCH - IDC_FIRST_SWATCH),
              zColour(99, 255, 0));
    EXPECT_EQ(properties.graphColour(TRACE_1), zColour(99, 255, 0));
    // Trace #8 was the same green.
    EXPECT_EQ(properties.graphColour(TRACE_1 + 7), zColour(0, 255, 0));
}

TEST_F(PropertyOptions, FontsAreShownAndReplaced) {
    // The face is found regardless of case and shown in the spelling of the installed font.
    properties.titleFont() = {.szFace = "LIBERATION SERIF", .nHeight = 20, .nWeight = FW_BOLD};
    // Not installed, though the names of others begin like this.
    properties.unitsFont() = {.szFace = "Liberation", .nHeight = 12, .nItalic = 1};
    open<PropertyOptionsDialog>(properties);
    std::string shown;
    // Relies on the six ids being consecutive: face, size and style of the title, then those of
    // the units. A face that is not found shows as an empty text, hence the two bars after Bold.
    for (int id = IDC_TITLE_FACE; id <= IDC_UNITS_STYLE; ++id)
        shown += dialog.item(id).text() + '|';
    EXPECT_EQ(shown, "Liberation Serif|20|Bold||12|Italic|");
    // That one is made of bitmaps.
    EXPECT_EQ(std::ranges::count(dialog.item(IDC_TITLE_FACE).entries(), "System"), 0);

    dialog.item(IDC_TITLE_FACE).choose("Liberation Mono");
    dialog.item(IDC_TITLE_SIZE).choose("128");
    dialog.item(IDC_TITLE_STYLE).choose("Bold Italic");
    dialog.item(IDC_UNITS_FACE).choose("Liberation Sans");
    dialog.item(IDC_UNITS_SIZE).choose("5");
    dialog.item(IDC_UNITS_STYLE).choose("Normal");
    closeWith(IDOK);
    // The style splits into two fields: "Bold Italic" becomes weight 700 with nItalic 1, and
    // "Normal" becomes weight 400 without italics.
    EXPECT_EQ(properties.titleFont(),
              (zFontDescription{
                  .szFace = "Liberation Mono", .nHeight = 128, .nWeight = 700, .nItalic = 1}));
    EXPECT_EQ(properties.unitsFont(),
              (zFontDescription{.szFace = "Liberation Sans", .nHeight = 5, .nWeight = 400}));

    // A size that the list lacks keeps the whole font.
    properties.titleFont().nHeight = 129;
    open<PropertyOptionsDialog>(properties);
    dialog.item(IDC_TITLE_STYLE).choose("Normal");
    closeWith(IDOK);
    EXPECT_EQ(properties.titleFont().nHeight, 129);
    // "Normal" would have made this 400. With no size selected for 129, OK leaves the style alone
    // too.
    EXPECT_EQ(properties.titleFont().nWeight, 700);
}

// New Graph

class NewGraph : public GraphDialogs {
protected:
    /// A letter for each of the X, Y and format groups that is not greyed.
    std::string offered() const {
        // One button stands for its whole group. "XF" means that the X axis and the format can be
        // chosen but the Y axis cannot.
        return std::string(isEnabled(X_AXIS_LOG) ? "X" : "") + (isEnabled(Y_AXIS_LOG) ? "Y" : "") +
               (isEnabled(FORMAT_LOCUS) ? "F" : "");
    }
};

TEST_F(NewGraph, OffersOnlyWhatGoesWithTheKindAndTheFormat) {
    request.type() = GRAPH_COHERENCE;
    openNewGraph();
    EXPECT_EQ(offered(), "X");

    // The clicks build on one another in one open dialog, so their order matters. Phase is still
    // chosen when the transfer function is clicked, which is why Y stays greyed there, and the
    // second magnitude click makes both log buttons available again.
    const std::pair<int, const char*> clicks[] = {
        {GRAPH_INST_SPECTRUM_A, "XY"},
        {GRAPH_INST_TIME_A, ""},
        {GRAPH_POWER_SPECTRUM_AB, "XY"},
        {GRAPH_PROBABILITY_DENSITY_B, ""},
        {GRAPH_CROSS_SPECTRUM, "F"},
        {FORMAT_MAGNITUDE, "XYF"},
        {FORMAT_IMAGINARY, "F"},
        {FORMAT_PHASE, "XF"},
        {GRAPH_TRANSFER_FUNCTION, "XF"},
        {FORMAT_LOCUS, "F"},
        {FORMAT_MAGNITUDE, "XYF"},
        {X_AXIS_LOG, "XYF"},
        {Y_AXIS_LOG, "XYF"},
        {GRAPH_COHERENCE, "X"},
    };
    for (const auto& [id, groups] : clicks) {
        click(id);
        EXPECT_EQ(offered(), groups) << id;
    }
    // The greyed groups have fallen back, on the screen and in what is kept.
    EXPECT_TRUE(isChecked(Y_AXIS_LINEAR) && isChecked(FORMAT_REAL));
    closeWith(IDOK);
    // Coherence keeps the X group, so the log choice stays at 201. The log Y axis falls back to
    // linear, 300, and magnitude falls back to real, 400.
    EXPECT_EQ((Values{request.type(), request.xAxis(), request.yAxis(), request.format()}),
              (Values{108, 201, 300, 400}));
}

TEST_F(NewGraph, OpensOnAKindThatCanBeShown) {
    struct Case {
        int nSaved;
        bool bCor, bPdf;
        int nShown;
    };
    // Kind 117 needs pdf and 115 needs cor, so without them the dialog opens on 111. Kind 116
    // needs neither and stays, and the unknown 9999 becomes 100.
    for (const Case& c : {Case{117, true, false, 111}, Case{115, false, true, 111},
                          Case{116, false, false, 116}, Case{9999, true, true, 100}}) {
        request.type() = c.nSaved;
        openNewGraph(c.bCor, c.bPdf);
        EXPECT_TRUE(isChecked(c.nShown)) << c.nSaved;
        EXPECT_EQ(focusedItem(), c.nShown);
        for (const int id : {112, 115}) EXPECT_EQ(isEnabled(id), c.bCor);
        for (const int id : {117, 118}) EXPECT_EQ(isEnabled(id), c.bPdf);
        closeWith(IDCANCEL);
        // The replacement is only shown. After Cancel the request still holds the saved kind, even
        // 9999.
        EXPECT_EQ(request.type(), c.nSaved);
        EXPECT_EQ(frame.activeChild(), nullptr);
    }
}

TEST_F(NewGraph, OkOpensOneGraphOfTheChosenKind) {
    Listener graphs(EV_GRAPH_COUNT);
    openNewGraph();
    click(GRAPH_POWER_SPECTRUM_B);
    click(Y_AXIS_LOG);
    // OK is given twice, here and by closeWith, yet only one graph may be opened and counted.
    dialog.press(IDOK);
    closeWith(IDOK);
    EXPECT_EQ(graphs.values, Values{1});
    const auto* child = dynamic_cast<GraphMdiChild*>(frame.activeChild());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->text(), "Power Spectrum B");
    EXPECT_STREQ(child->graph()->yAxis()->typeName(), "Log Axis");
    EXPECT_TRUE(child->hasFocus());
}

TEST_F(NewGraph, MainWindowMayCloseBeforeTheGraphIsBuilt) {
    Listener graphs(EV_GRAPH_COUNT);
    openNewGraph();
    click(GRAPH_COHERENCE);
    click(IDOK);
    PostMessageA(frame.handle(), WM_CLOSE, 0, 0);
    app.run();
    // OK has already stored the kind, but no graph may be announced once the main window has
    // closed.
    EXPECT_EQ(request.type(), GRAPH_COHERENCE);
    EXPECT_EQ(graphs.values, Values{});
}

// Graph Properties

class GraphLimits : public GraphDialogs {
protected:
    // Runs after the members below are initialised, so the graph exists when its limits are set
    // and the dialog reads them. Both X limits are exact in binary, which lets the tests compare
    // floats with EXPECT_EQ.
    GraphLimits() {
        // As after zooming far in: four digits cannot tell the X limits apart.
        graph.worldMin() = {1000.125f, -2, 0};
        graph.worldMax() = {1000.25f, 3, 0};
        open<GraphPropertiesDialog>(graph);
    }

    // The order of these members matters: graph is taken from child, and autoScale starts to
    // listen only after the graph has been opened.
    GraphMdiChild& child = openGraph();
    GraphWindow& graph = *child.graph();
    Listener autoScale{EV_AUTO_SCALE};
};

TEST_F(GraphLimits, OkSetsWhatWasEditedAndRoundsNothingElse) {
    // Both X limits read "1000" in the dialog. Writing the unedited texts back would make minimum
    // and maximum equal, so OK may store only the fields that were edited.
    EXPECT_EQ(dialog.item(IDC_X_MAXIMUM).text(), "1000");
    EXPECT_EQ(dialog.item(IDC_Y_MINIMUM).text(), "-2");
    dialog.item(IDC_Y_MAXIMUM).setText("1e37");
    // A logarithmic axis cannot reach -2, so the minimum is raised above zero along with the
    // change of kind.
    dialog.item(IDC_Y_MINIMUM).setText("0.5");
    dialog.item(IDC_Y_AXIS_KIND).choose("Log Axis");
    closeWith(IDOK);
    EXPECT_EQ(graph.worldMin(), (Vector3{1000.125f, 0.5f, 0}));
    EXPECT_EQ(graph.worldMax(), (Vector3{1000.25f, 1e37f, 0}));
    EXPECT_STREQ(graph.xAxis()->typeName(), "Linear Axis");
    EXPECT_STREQ(graph.yAxis()->typeName(), "Log Axis");
    EXPECT_EQ(graph.yAxis()->min(), 0.5f);
    // Values{0} means one notification with the value 0, whereas Values{} means none at all.
    EXPECT_EQ(autoScale.values, Values{0});
}

TEST_F(GraphLimits, OkAsksForNoChangeAndNoOrder) {
    // Kept only to compare addresses. OK puts new axis objects in place even when nothing was
    // edited, so the old ones must not be used afterwards.
    const GenericAxis* x = graph.xAxis();
    const GenericAxis* y = graph.yAxis();
    closeWith(IDOK);
    EXPECT_NE(graph.xAxis(), x);
    EXPECT_NE(graph.yAxis(), y);
    EXPECT_STREQ(graph.xAxis()->typeName(), "Linear Axis");
    EXPECT_STREQ(graph.yAxis()->typeName(), "Linear Axis");
    EXPECT_EQ(graph.worldMin(), (Vector3{1000.125f, -2, 0}));
    EXPECT_EQ(autoScale.values, Values{0});

    open<GraphPropertiesDialog>(graph);
    // A maximum of -5 below a minimum of 5 is stored as typed: each field is checked by itself and
    // the two are not compared.
    dialog.item(IDC_X_MAXIMUM).setText("-5");
    dialog.item(IDC_X_MINIMUM).setText("5");
    closeWith(IDOK);
    EXPECT_EQ(graph.worldMax().x, -5.0f);
    EXPECT_EQ(graph.worldMin().x, 5.0f);
}

TEST_F(GraphLimits, RefusedOrCancelledChangesNothing) {
    // These two X edits are valid by themselves. The refused Y minimum must hold them back as
    // well, so that nothing is applied in part.
    dialog.item(IDC_X_MAXIMUM).setText("5");
    dialog.item(IDC_X_AXIS_KIND).choose("Log Axis");
    dialog.item(IDC_Y_MINIMUM).setText("1e38");
    EXPECT_EQ(complaintAfter(IDOK), "The input value was too large.  It must be less than 1e+37");
    EXPECT_EQ(focusedItem(), IDC_Y_MINIMUM);
    closeWith(IDCANCEL);
    EXPECT_EQ(graph.worldMax().x, 1000.25f);
    EXPECT_STREQ(graph.xAxis()->typeName(), "Linear Axis");
    EXPECT_EQ(autoScale.values, Values{});
}

TEST_F(GraphLimits, GraphMayGoWhileTheDialogIsOpen) {
    // child and graph may no longer refer to live objects from here on, so the test looks only at
    // the listener. OK must still close the dialog, without sending anything about the graph.
    child.destroy();
    settle();
    closeWith(IDOK);
    EXPECT_EQ(autoScale.values, Values{});
}

}  // namespace
