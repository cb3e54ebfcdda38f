#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"
#include "scenes/game.h"

namespace hearthward {
namespace {

/// Beside the program in a build, or where an installation puts it.
std::string DefaultDataFolder() {
    const std::string installed = ProgramFolder() + "/../share/hearthward";
    const std::string beside = ProgramFolder() + "/assets";
    return !FileExists(beside) && FileExists(installed) ? installed : beside;
}

int Play(const SdlOptions& options) {
    if (!FileExists(options.dataFolder + "/Levels")) {
        fmt::print(stderr, "hearthward: the game's data is not in {} (see --data-dir)\n", options.dataFolder);
        return EXIT_FAILURE;
    }

    std::unique_ptr<Platform> platform;
    try {
        platform = CreateSdlPlatform(options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "hearthward: {}\n", error.what());
        return EXIT_FAILURE;
    }

    Engine engine(*platform);
    StartGame({.standardEdition = HEARTHWARD_STANDARD_EDITION});
    engine.Run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace hearthward

int main(int argc, char** argv) {
    using namespace hearthward;

    SdlOptions options{.title = "Hearthward",
                       .icon = "Pictures/icon.png",
                       .version = HEARTHWARD_VERSION,
                       .dataFolder = DefaultDataFolder()};
    bool verbose = false;

    CLI::App command("Hearthward: carry the last ember to the Mother Fire.", "hearthward");
    command.set_version_flag("--version", "Hearthward " HEARTHWARD_VERSION);
    command.add_option("--data-dir", options.dataFolder,
                       "The folder of the game's pictures, sounds and levels");
    command.add_option("--save-dir", options.persistentFolder, "The folder of the save file");
    command.add_flag("--verbose", verbose, "Log what the game is doing");
    CLI11_PARSE(command, argc, argv);

    SetLogLevel(verbose ? LogLevel::Debug : LogLevel::Info);
    const int status = Play(options);

    // A picture may still be decoding on a thread that nobody waits for: ending here, past the game's own
    // end, leaves the log and whatever else such a thread might use in place until the process is gone.
    std::fflush(nullptr);
    std::_Exit(status);
}
