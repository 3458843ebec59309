#pragma once

#include <windows.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A DDE server for "PROGMAN" that writes down what it is told. Its window is topmost, so it hears
/// a broadcast before the desktop's own server does, and the Start Menu stays as it is.
class ProgramManager {
public:
    enum class Manner {
        Accepts,
        RefusesItems,
        /// At the first command another window acknowledges, and the server handles no more
        /// messages until it is woken.
        Hangs,
    };

    ProgramManager();
    ~ProgramManager();

    void behave(Manner newManner) { manner = newManner; }
    void wake();

    bool isEnabled() const { return IsWindowEnabled(hWnd); }
    bool wasEnabledAtWork() const { return bEnabledAtWork; }
    /// The commands, and "terminate" for the end of a conversation.
    std::vector<std::string> heard() const;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void serve();
    void execute(HWND client, HGLOBAL block);
    void note(const std::string& text);

    HWND hWnd = nullptr;
    std::atomic<Manner> manner = Manner::Accepts;
    std::atomic<bool> bEnabledAtWork = false;
    mutable std::mutex mutex;
    std::vector<std::string> log;
    std::promise<void> ready;
    std::thread thread;
};
