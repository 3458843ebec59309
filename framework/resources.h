// The program's own file, and what is kept in it.
#pragma once

#include <string>

#include "framework/win32.h"

HINSTANCE zProgramModule();

/// The folder that holds the program, however long, with its closing backslash.
std::string zProgramFolder();

/// A string-table text, cut to fit a capacity that counts the terminator; empty when there is none.
std::string zLoadString(int id, int capacity, HINSTANCE module = zProgramModule());
