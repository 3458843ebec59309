/*
 * Shows a fixed error text through the application object, which must exist by then.
 */
#include "engine/session_file.h"
#include "framework/app.h"

void reportInvalidSession() {
    zApp::instance().messageBox("This file is not a valid TRX file.", MB_OK | MB_ICONERROR);
}
