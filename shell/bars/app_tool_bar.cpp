/*
 * Builds the application's tool bar: loads the picture strips for enabled and disabled buttons,
 * then makes each group's buttons from a list that pairs a command with a picture cell. The bar
 * owns the buttons and the groups only borrow them. The select cursor is pressed last, because its
 * button is looked up by command and must already be in its group.
 */
#include "shell/bars/app_tool_bar.h"

#include "shell/commands.h"

namespace {

constexpr int THICKNESS = 29;
constexpr unsigned PUSH = 0;
constexpr unsigned RADIO = TB_TOGGLE | TB_RADIO;

std::unique_ptr<ImageStrip> loadStrip(const char* name) {
    constexpr int CELL_SIZE = 18;
    constexpr int CELLS = 20;
    return std::make_unique<ImageStrip>(name, CELL_SIZE, CELL_SIZE, CELLS, zColour(192, 192, 192));
}

}  // namespace

AppToolBar::AppToolBar(zMdiFrame& frame) : ToolBarBase(frame, ZGRAV_TOP, THICKNESS) {
    setEnabledStrip(loadStrip("TBARENABLE"));
    setDisabledStrip(loadStrip("TBARDISABLE"));
    addButtons(
        sessionGroup, PUSH,
        {{CMD_SESSION_NEW, 0}, {CMD_SESSION_OPEN, 1}, {CMD_SESSION_SAVE, 2}, {CMD_PRINT, 3}});
    addButtons(graphGroup, PUSH, {{CMD_GRAPH_NEW, 14}});
    addButtons(cursorGroup, RADIO,
               {{CMD_CURSOR_SELECT, 13},
                {CMD_CURSOR_ZOOM_IN, 9},
                {CMD_CURSOR_ZOOM_OUT, 10},
                {CMD_CURSOR_PAN, 11},
                {CMD_CURSOR_DATA, 12}});
    addButtons(analyserGroup, PUSH,
               {{CMD_ANALYSER_STOP, 6}, {CMD_ANALYSER_START, 7}, {CMD_ANALYSER_CONTINUE, 8}});
    pressCursorButton(CMD_CURSOR_SELECT, true);
}

void AppToolBar::addButtons(ToolGroup& group, unsigned flags, std::initializer_list<Button> row) {
    // Each radio button is handed the one made just before it, and the first gets null. For push
    // buttons this stays null throughout.
    ToolButton* ringPartner = nullptr;
    for (const auto& [command, cell] : row) {
        buttons.push_back(
            std::make_unique<ToolButton>(*this, zSizer(), flags, command, cell, ringPartner));
        group.addButton(*buttons.back());
        if (flags & TB_RADIO) ringPartner = buttons.back().get();
    }
}
