/*
 * Identifiers by which the Setup dialog's code knows its controls.
 */
#pragma once

#define IDC_DEVICES 101
#define IDC_MODES 102
#define IDC_HELP_BUTTON 998
