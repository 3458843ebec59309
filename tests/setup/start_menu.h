#pragma once

#include <string>

/// The Start Menu's group "Trel", which is gone before and after this object's life.
class StartMenuGroup {
public:
    StartMenuGroup();
    ~StartMenuGroup();
    StartMenuGroup(const StartMenuGroup&) = delete;
    StartMenuGroup& operator=(const StartMenuGroup&) = delete;

    /// The program that the shortcut of that name starts; empty when there is no such shortcut.
    std::string target(const std::string& item) const;

private:
    std::string folder;
};
