#include "setup/group_commands.h"

#include "setup/paths.h"
#include "setup/setup_queries.h"

namespace {

/// Quoted when it holds a character that means something in a command.
std::string argument(const std::string& text) {
    if (text.find_first_of(" \t,()[]\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char character : text) quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

std::string createGroupCommand() {
    const std::string file = setupText(Query::GroupFile);
    return "[CreateGroup(" + argument(setupText(Query::GroupName)) +
           (file.empty() ? "" : ',' + argument(file)) + ")]";
}

std::string addItemCommand(int item, const std::string& destination) {
    std::string program;
    const int dir = querySetupInf(Query::ItemCommand, item, program);
    std::string document;
    if (dir >= 0) {
        program = joinPath(installDirectory(destination, setupText(Query::DirPath, dir)), program);
    } else if (const size_t blank = program.find(' '); blank != std::string::npos) {
        document = ' ' + joinPath(destination, program.substr(blank + 1));
        program.resize(blank);
    }
    return "[AddItem(" + argument(program + document) + ',' +
           argument(setupText(Query::ItemTitle, item)) + ',' + argument(program) + ",0)]";
}

}  // namespace

std::vector<std::string> programManagerCommands(const std::string& destination) {
    std::vector<std::string> commands{createGroupCommand()};
    for (int item = 0; item < setupNumber(Query::ItemCount); ++item) {
        commands.push_back(addItemCommand(item, destination));
    }
    return commands;
}
