// All that the task scheduler needs of the window system.
#pragma once

#include <functional>

#include "framework/handler_list.h"

/// Dispatches every waiting message. True when the quit message is next; it is left in the queue.
bool pumpMessages();

/// Sleeps until a message arrives.
void waitForMessage();

/// How many calls from the window system into the program are running, one inside the other.
int callbackDepth();

/// Has the hook called whenever the message loop has nothing to do, until it answers true.
[[nodiscard]] zRegistration addIdleHook(std::function<bool()> hook);
