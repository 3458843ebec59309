#pragma once

#include <chrono>

#include "shell/bars/control_group.h"
#include "shell/bars/status_panes.h"

enum StatusPanes : unsigned {
    STATUS_CLOCK = 0x01,
    STATUS_NUM = 0x02,
    STATUS_CAPS = 0x04,
    STATUS_SCRL = 0x08,
};

/// A bar with a message, and with the chosen panes at its right end.
class StatusBarBase : public ControlBar {
public:
    StatusBarBase(zMdiFrame& frame, zGravity gravity, int thickness, unsigned panes);
    ~StatusBarBase() override;

    /// A message that is to be cleared goes a second or two after the timeout; any other stays.
    void setMessage(const std::string& text, bool clear, bool beep);
    void setMessageTimeout(int seconds) { nMessageTimeout = seconds; }
    const std::string& messageText() const { return szMessage; }

    /// Covers the message until the next refresh.
    void setText(const std::string& text) override { pMessagePane->update(text); }
    void refresh() override { pMessagePane->update(szMessage); }

protected:
    static constexpr int NO_ID = -1;

    static zSizer paneSizer(int width) { return zSizer(zRect{0, 0, width, 0}); }
    /// Puts the pane in a frame of its own, to the left of those added before.
    void addPane(TextPane& pane);

private:
    std::unique_ptr<KeyStatePane> makeKeyPane(int virtualKey, const char* label);
    void tick();
    void expireMessage();

    int nStatusTicks = 0;
    int nMessageTimeout = 6;
    bool bClearMessage = false;
    std::chrono::steady_clock::time_point tMessageSet;
    std::string szMessage;

    std::unique_ptr<TextPane> pMessagePane;
    std::unique_ptr<ClockPane> pClock;
    std::unique_ptr<KeyStatePane> pNumPane;
    std::unique_ptr<KeyStatePane> pCapsPane;
    std::unique_ptr<KeyStatePane> pScrlPane;
    std::unique_ptr<ShareGroup> pMessageGroup;
    std::vector<std::unique_ptr<ShareGroup>> paneGroups;
};
