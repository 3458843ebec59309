// One number for each command, shared by its menu item, key, tool button, prompt and help topic.
// Macros, because resource scripts use them too.
#pragma once

#include "graph/window/graph_commands.h"

#define CMD_TILE_HORIZONTAL 90
#define CMD_CASCADE 91
#define CMD_ARRANGE_ICONS 92
#define CMD_CLOSE_ALL 93
#define CMD_TILE_VERTICAL 94

#define CMD_SESSION_NEW 100
#define CMD_SESSION_OPEN 101
#define CMD_SESSION_SAVE 102
#define CMD_SESSION_SAVE_AS 103
#define CMD_PRINT_SETUP 106
#define CMD_EXIT 109

#define CMD_GRAPH_NEW 200
#define CMD_GRAPH_PROPERTIES 205

#define CMD_ANALYSER_START 300
#define CMD_ANALYSER_STOP 301
#define CMD_ANALYSER_CONTINUE 302

#define CMD_DRIVER_SETUP 400
#define CMD_FFT_ENGINE 401
#define CMD_GLOBAL_PROPERTIES 402
#define CMD_OPTIONS_SAVE 403
#define CMD_OPTIONS_OPEN 404
#define CMD_TOOL_BAR 405
#define CMD_STATUS_BAR 406
#define CMD_DRIVERS_INSTALL 407

#define CMD_HELP_CONTENTS 1000
#define CMD_HELP_SEARCH 1001
#define CMD_HELP_ON_HELP 1003
#define CMD_ABOUT 1004
