#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "tests/e2e/remote_trel.h"
#include "tests/e2e/spy.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

constexpr char RUNNING_QUESTION[] =
    "The spectrum analyser is currently running.\nDo you wish to quit this session?";
constexpr char UNSAVED_QUESTION[] =
    "The spectrum analyser buffers contain unsaved data.\nDo you wish to save this data?";

/// The real program, in a folder of its own.
class TrelFixture : public testing::Test {
protected:
    void start(const std::string& options) {
        writeFile(optionsFile, options);
        start();
    }
    /// With the options that are there.
    void start() {
        process.emplace(program);
        connect();
    }
    void connect() {
        trel.emplace(process->id());
        spy.emplace(trel->frame());
    }

    void stopRun() {
        trel->command(CMD_ANALYSER_STOP);
        require(waitUntil([&] { return !spy->isEnabled(CMD_ANALYSER_STOP); }), "The run goes on.");
    }

    void exitCleanly() {
        trel->command(CMD_EXIT);
        EXPECT_EQ(process->waitForExit(), 0u);
    }

    std::string option(const char* section, const char* key) const {
        char value[MAX_PATH] = "";
        GetPrivateProfileStringA(section, key, "", value, sizeof value, optionsFile.c_str());
        return value;
    }

    TempFolder folder;
    std::string program = copyProgram(folder.path());
    std::string optionsFile = folder / "TREL32.INI";
    std::optional<Process> process;
    std::optional<RemoteTrel> trel;
    std::optional<Spy> spy;
};
