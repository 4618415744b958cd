/*
 * Runs other programs of the build through the shell, with a scratch file for each of the three
 * standard streams.
 */
#include "support/Program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Files.h"

std::string ProgramPath(const std::string& name) {
    // The link leads to the running test, and the program is looked for beside it.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ProgramResult RunCommand(const std::string& command, const std::string& folder, const std::string& input) {
    const std::string files = folder + "/program";
    if (!engine::WriteFile(files + ".in", input)) throw std::runtime_error("cannot write in " + folder);
    // The brackets make the redirections hold for the whole command, even for `a; b`.
    const int status =
        std::system(("(" + command + ") <" + files + ".in >" + files + ".out 2>" + files + ".err").c_str());
    // An end other than a normal exit gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadFile(files + ".out").value(),
            engine::ReadFile(files + ".err").value()};
}
