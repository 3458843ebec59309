// The items of the dialogs. Macros, because the resource script uses them too.
#pragma once

#define IDC_LABEL (-1)
#define IDC_DIALOG_HELP 998

#define IDC_ABOUT_ICON 100
#define IDC_ABOUT_LOGO 101
#define IDC_ABOUT_VERSION 400

#define IDC_DRIVER_ADD 100
#define IDC_DRIVER_REMOVE 101
#define IDC_DRIVER_DEFAULT 102
#define IDC_DRIVER_ABOUT 103
#define IDC_DRIVER_LIST 200
#define IDC_DRIVER_CURRENT 300

#define IDC_POINTS_256 100
#define IDC_POINTS_512 101
#define IDC_POINTS_1024 102
#define IDC_POINTS_2048 103
#define IDC_ENABLE_PDF 200
#define IDC_ENABLE_COR 201
#define IDC_EXP_AVERAGE 202
#define IDC_AVERAGE_PERIOD 300

#define IDC_CATEGORY_LIST 100
#define IDC_FIRST_SWATCH 200
#define IDC_LAST_SWATCH 215
#define IDC_CHOOSE_COLOUR 216
// The three lists of a font have consecutive ids.
#define IDC_TITLE_FACE 300
#define IDC_TITLE_SIZE 301
#define IDC_TITLE_STYLE 302
#define IDC_UNITS_FACE 303
#define IDC_UNITS_SIZE 304
#define IDC_UNITS_STYLE 305

// So have the three controls of an axis.
#define IDC_X_MAXIMUM 400
#define IDC_X_MINIMUM 401
#define IDC_X_AXIS_KIND 402
#define IDC_Y_MAXIMUM 500
#define IDC_Y_MINIMUM 501
#define IDC_Y_AXIS_KIND 502

#define IDC_PRINTER_SETUP 17
#define IDC_PRINTER_LIST 100
