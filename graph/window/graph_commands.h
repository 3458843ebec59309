// The commands that a graph window understands. Macros, because resource scripts use them too.
#pragma once

#define CMD_PRINT 105
#define CMD_ZOOM_ALL 201
#define CMD_CLIPBOARD_COPY 202
#define CMD_AUTO_SCALE 203

#define CMD_CURSOR_SELECT 500
#define CMD_CURSOR_ZOOM_IN 501
#define CMD_CURSOR_ZOOM_OUT 502
#define CMD_CURSOR_PAN 503
#define CMD_CURSOR_DATA 504
