/*
 * Starts the program, runs its message loop and takes it down again in a fixed order. A second
 * instance leaves before anything is made. Otherwise the frame, the graph properties, the analyser
 * and the graph request are made and then joined by connect(), after which the options are read,
 * the window is shown and, once the loop ends, the options are written back.
 */
#include <memory>

#include "core/notifier.h"
#include "core/task.h"
#include "engine/analyser.h"
#include "framework/app.h"
#include "framework/resources.h"
#include "graph/graph_properties.h"
#include "graph/kinds/new_graph_request.h"
#include "shell/main_frame.h"
#include "shell/pictures/splash_window.h"

namespace {

constexpr int DEFAULT_FFT_ORDER = 10;

void showSplash(MainFrame& frame) {
    constexpr int DURATION_MS = 3000;
    constexpr zColour FACE_KEY(192, 192, 192);
    constexpr zColour SHADOW_KEY(128, 128, 128);
    frame.adopt(std::make_unique<SplashWindow>(frame, "SPLASH", DURATION_MS, FACE_KEY,
                                               ZCOLOUR_WHITE, SHADOW_KEY));
}

}  // namespace

int appMain(zApp& app) {
    if (app.hasPreviousInstance()) {
        MessageBoxA(nullptr, "Trel Application already running.\nOnly one instance allowed.",
                    "Trel", MB_OK | MB_ICONWARNING);
        return 0;
    }
    const std::string optionsPath = zProgramFolder() + OPTIONS_FILE_NAME;

    const TaskRoot taskRoot;
    const Notifier notifier;
    // The frame comes first, so that its bars hear what the analyser announces as it is made.
    auto frame = std::make_unique<MainFrame>();
    showSplash(*frame);
    auto properties = std::make_unique<GraphProperties>();
    Analyser analyser(DEFAULT_FFT_ORDER, true, true);
    NewGraphRequest request(analyser);
    frame->connect(analyser, *properties, request);

    // This uses what connect() has stored and sets the state that startShowState() answers, so it
    // stands between the two.
    frame->readOptions(optionsPath);
    frame->show(frame->startShowState());
    app.run();
    frame->writeOptions(optionsPath);

    // It also goes first, because its graphs use all the rest.
    frame.reset();
    properties.reset();
    return 0;
}
