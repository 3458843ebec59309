#pragma once

#include <functional>

#include "framework/pane.h"

/// The one application object: the message loop, its idle time and the timer service. It is made
/// before the first window and outlives the last.
class zApp {
public:
    explicit zApp(HINSTANCE previousInstance = nullptr);
    ~zApp();
    zApp(const zApp&) = delete;
    zApp& operator=(const zApp&) = delete;

    static zApp& instance();

    bool hasPreviousInstance() const { return hPreviousInstance != nullptr; }

    /// Null while there is none.
    zWindow* mainWindow() const { return pMainWindow; }
    void setMainWindow(zWindow* window) { pMainWindow = window; }
    /// A message box of the main window, with its title as the caption.
    int messageBox(const std::string& text, UINT style) const;

    /// Runs the message loop until the quit message.
    void run();
    /// One turn of the loop: a message or, when none is waiting, the idle handlers. False at the
    /// quit message.
    bool step();
    /// Lets the message's top-level window filter keys, then translates and dispatches it.
    static void dispatch(MSG& message);
    static void quit() { PostQuitMessage(0); }
    /// What the quit message carried.
    int exitCode() const { return nExitCode; }

    /// The handler is called whenever no message is waiting, until it answers true.
    [[nodiscard]] zRegistration addIdleHandler(std::function<bool()> handler);
    /// Sleeps until a message comes, unless something is keeping the application awake.
    void waitForMessage() const;
    /// For an idle handler that has work to do whether or not messages come.
    [[nodiscard]] zRegistration keepAwake() const { return pAwake; }
    /// The callback is called once in every period, rounded up to a multiple of 100 ms.
    [[nodiscard]] zRegistration addTimer(int periodMs, std::function<void()> callback);

private:
    friend class zWindow;
    void postDeletion();

    HINSTANCE hPreviousInstance;
    zWindow* pMainWindow = nullptr;
    int nExitCode = 0;
    zHandlerList<> idleHandlers;
    zRegistration pAwake = std::make_shared<char>();
    /// Never shown. It takes the timer's ticks and the message that deletes windows.
    zPane serviceWindow;
    zRegistration deletion;
    bool bDeletionPosted = false;
};

/// The program's own entry, called with the application object. Its result is not used.
int appMain(zApp& app);
