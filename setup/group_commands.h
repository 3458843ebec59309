#pragma once

#include <string>
#include <vector>

/// The loaded script's commands for Program Manager: CreateGroup, then AddItem for each item.
std::vector<std::string> programManagerCommands(const std::string& destination);
