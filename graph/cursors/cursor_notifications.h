// What the graph windows and their cursors tell the rest of the program.
#pragma once

#include <string>

#include "core/notifier.h"
#include "graph/window/vector3.h"

class GraphWindow;

enum class CursorState { Moving, Pressed, Released };

struct CursorReadout {
    /// In the graph's world.
    Vector3 vPosition;
    /// Empty for an axis that the graph lacks.
    std::string szXUnits;
    std::string szYUnits;
    std::string szZUnits;
    CursorState nState = CursorState::Moving;
};

struct GraphFocusPayload {
    bool bGained;
    GraphWindow* pGraph;
};

struct CursorModePayload {
    /// One of the CMD_CURSOR_ commands.
    int nMode;
    GraphWindow* pGraph;
};

template <class Payload, NotificationCode CODE>
class PayloadNotification : public Notification {
public:
    explicit PayloadNotification(const Payload& content) : Notification(&content, CODE) {}

    /// The payload of a notification that was received under this code.
    static const Payload& payload(const Notification& notification) {
        return *static_cast<const Payload*>(notification.data());
    }
};

using CursorPositionNotification = PayloadNotification<CursorReadout, EV_CURSOR_POSITION>;
using GraphFocusNotification = PayloadNotification<GraphFocusPayload, EV_GRAPH_FOCUS>;
using CursorModeNotification = PayloadNotification<CursorModePayload, EV_CURSOR_MODE>;
