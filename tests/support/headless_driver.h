// Stands in for driver DLLs in the native build: every path is a driver named TEST_DRIVER_NAME,
// which delivers the test driver's signals at once and never fails.
#pragma once

#include "tests/driver/test_driver.h"

inline TestDriverSettings headlessDriver;
