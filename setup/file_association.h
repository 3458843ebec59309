#pragma once

#include <string>

/// Sets the default value of a key under HKEY_CLASSES_ROOT.
bool writeRegistryValue(const std::string& key, const std::string& text);

/// Registers a file type that the program opens, and gives it those of the C and C++ extensions
/// that have no type yet. False when a value could not be written.
bool registerFileAssociation(const std::string& program, const std::string& description,
                             const std::string& type);
