#pragma once

#include "core/notifier.h"
#include "shell/bars/status_bar_base.h"

/// Trel's status bar. From the left: the message or the graph cursor's position, the number of
/// bins, the averaging period, the number of frames, the clock.
class AppStatusBar : public StatusBarBase {
public:
    explicit AppStatusBar(zMdiFrame& frame);

private:
    TextPane makeCountPane();

    bool onFrameCount(const Notification& notification);
    bool onAvgPeriod(const Notification& notification);
    bool onBinCount(const Notification& notification);
    bool onStatusText(const Notification& notification);
    bool onCursorPosition(const Notification& notification);

    TextPane framesPane = makeCountPane();
    TextPane averagingPane = makeCountPane();
    TextPane binsPane = makeCountPane();
    ScopedSubscription subscriptions[5] = {
        {{this, &AppStatusBar::onFrameCount}, EV_FRAME_COUNT},
        {{this, &AppStatusBar::onAvgPeriod}, EV_AVG_PERIOD},
        {{this, &AppStatusBar::onBinCount}, EV_BIN_COUNT},
        {{this, &AppStatusBar::onStatusText}, EV_STATUS_TEXT},
        {{this, &AppStatusBar::onCursorPosition}, EV_CURSOR_POSITION}};
};
