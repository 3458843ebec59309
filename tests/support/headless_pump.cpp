/*
 * Replaces the message pump: pumping runs the test's hook, and waiting returns at once.
 */
#include "tests/support/headless_pump.h"

#include "core/pump.h"

bool pumpMessages() {
    if (headlessMessages) headlessMessages();
    return false;
}

void waitForMessage() {}

int callbackDepth() {
    return 0;
}

zRegistration addIdleHook(std::function<bool()>) {
    return nullptr;
}
