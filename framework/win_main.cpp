/*
 * Makes the application object, has appMain() run the program with it and returns its exit code.
 */
#include "framework/app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE previousInstance, LPSTR, int) {
    zApp app(previousInstance);
    appMain(app);
    return app.exitCode();
}
