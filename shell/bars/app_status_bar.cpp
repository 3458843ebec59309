#include "shell/bars/app_status_bar.h"

#include <cstdio>

#include "graph/cursors/cursor_notifications.h"

namespace {

constexpr int THICKNESS = 20;
constexpr int COUNT_WIDTH = 36;

/// A count of 0 leaves the pane empty.
void showCount(TextPane& pane, int32_t count, int digits = 0) {
    char text[16] = "";
    if (count != 0) std::snprintf(text, sizeof text, "%*d", digits, count);
    pane.update(text);
}

}  // namespace

AppStatusBar::AppStatusBar(zMdiFrame& frame)
    : StatusBarBase(frame, ZGRAV_BOTTOM, THICKNESS, STATUS_CLOCK) {
    for (TextPane* pane : {&framesPane, &averagingPane, &binsPane}) addPane(*pane);
}

TextPane AppStatusBar::makeCountPane() {
    return {*this, paneSizer(COUNT_WIDTH), SS_CENTER, "", NO_ID};
}

bool AppStatusBar::onFrameCount(const Notification& notification) {
    showCount(framesPane, notification.value());
    return false;
}

bool AppStatusBar::onAvgPeriod(const Notification& notification) {
    showCount(averagingPane, notification.value());
    return false;
}

bool AppStatusBar::onBinCount(const Notification& notification) {
    showCount(binsPane, notification.value(), 4);
    return false;
}

bool AppStatusBar::onStatusText(const Notification& notification) {
    setMessage(static_cast<const char*>(notification.data()), true, false);
    return false;
}

bool AppStatusBar::onCursorPosition(const Notification& notification) {
    const CursorReadout& readout = CursorPositionNotification::payload(notification);
    char text[512];
    std::snprintf(text, sizeof text, "%8.3g %s, %8.3g %s", readout.vPosition.x,
                  readout.szXUnits.c_str(), readout.vPosition.y, readout.szYUnits.c_str());
    setMessage(text, false, false);
    return false;
}
