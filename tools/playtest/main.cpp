/*
 * Runs the playtest from the command line and tells by its exit status whether all went well.
 * Named levels come first: each is played, or pressed at random, in a forked process of its own,
 * and the parent gathers the exit statuses. Otherwise a single game in this process starts from
 * the first scene and takes the tour, the campaign or the random presses. Each way ends in a bool
 * that joins the player's result with the count of logged errors.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <numeric>
#include <thread>

#include <CLI/CLI.hpp>

#include "data/player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/renderer.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "playtest/campaign.h"
#include "playtest/error_count.h"
#include "playtest/longest_first.h"
#include "playtest/monkey.h"
#include "playtest/scratch_folder.h"
#include "playtest/tour.h"
#include "scenes/game.h"

namespace hearthward {
namespace {

// A campaign through the last level passes only if exactly this many achievement flags are above
// zero.
constexpr int kTrophies = 22;

struct Options {
    std::vector<int> levels;
    bool all = false;
    bool campaign = false;
    bool tutorials = false;
    bool printPresses = false;
    bool tour = false;
    int lastLevel = Player::MAX_LEVEL;
    int leastStars = 0;
    float monkeySeconds = 0;
    // hardware_concurrency may return 0 when it cannot tell, and PlayLevels needs room for at
    // least one process.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::array<int, 2> screen{1280, 800};
    std::string dataFolder = ProgramFolder() + "/assets";
    std::string shotsFolder;
    Language language = Language::English;
    PlayStyle style;
};

/// One game with no window, and an empty save.
struct Game {
    explicit Game(const Options& options)
        : platform({.language = options.language,
                    .dataFolder = options.dataFolder,
                    .persistentFolder = saves.Path(),
                    .seed = options.style.seed},
                   {options.screen[0], options.screen[1]}) {}

    // The order of these members matters. The platform takes the folder's path, the engine takes
    // the platform, and the pointer takes both; they are destroyed in reverse, so each outlives
    // what was built on it.
    ScratchFolder saves;
    HeadlessPlatform platform;
    Engine engine{platform};
    Pointer pointer{engine, platform};
};

/// Stands in for the menus: the one time that the game's state is written to, before the level begins.
void EnterLevel(int level) {
    Player::I().SetCurrentLevel(level);
    Player::I().SetNextScene("Game_temp");
    GetScenes().Load("Loader");
}

void Print(const std::string& line) {
    fmt::print("{}\n", line);
    // Flushed at once because PlayLevels forks: text left in the buffer would be copied into the
    // child and printed again when it exits. It also keeps the lines printed before a crash.
    std::fflush(stdout);
}

bool Report(int level, const LevelResult& result, const Options& options) {
    if (result.isWon) {
        Print(fmt::format("level {:02} won {:.1f} s {} stars {} taps", level, result.seconds, result.stars,
                          result.presses));
    } else {
        Print(fmt::format("level {:02} stuck, waiting for {}", level, result.waitingFor));
    }
    if (result.missedStep) Print(fmt::format("level {:02} never showed {}", level, *result.missedStep));
    // Stricter than the printed line: with --stars 3, a level won with 2 stars prints as won and
    // still fails.
    return result.isWon && !result.missedStep && result.stars >= options.leastStars;
}

/// False, and says so, if the game logged an error in this process.
bool ReportErrors(const std::string& place, const ErrorCount& errors) {
    if (errors.Count() > 0)
        Print(fmt::format("{} logged {} error{}", place, errors.Count(), errors.Count() > 1 ? "s" : ""));
    return errors.Count() == 0;
}

bool ReportMonkey(const std::string& place, const std::optional<std::string>& fault) {
    Print(place + (fault ? " failed: " + *fault : " survived the monkey"));
    return !fault;
}

bool PlayLevel(int level, const Options& options, const ErrorCount& errors) {
    Game game(options);
    RegisterScenes({});
    Player::I().AddPlayer("Playtester");
    Player::I().SetTutorialEnabled(options.tutorials);
    EnterLevel(level);

    if (options.monkeySeconds > 0) {
        const std::string place = fmt::format("level {:02}", level);
        const bool survived = ReportMonkey(
            place, RunMonkeyInLevel(game.pointer, level, options.monkeySeconds, options.style.seed));
        // ReportErrors stands on the left so that it runs, and prints, even when the monkey has
        // already failed.
        return ReportErrors(place, errors) && survived;
    }

    PlayStyle style = options.style;
    // If the folder cannot be made, the level is played all the same, without pictures. `style` is
    // a copy because the options are const, and the callback's references hold since Play returns
    // before this function does.
    if (!options.shotsFolder.empty() && MakeFolder(options.shotsFolder)) {
        style.onMilestone = [&](const std::string& milestone) {
            SavePng(GetRenderer().Capture(),
                    fmt::format("{}/level_{:02}_{}.png", options.shotsFolder, level, milestone));
        };
    }
    const bool passed = Report(level, LevelPlayer(game.pointer, style).Play(), options);
    return ReportErrors(fmt::format("level {:02}", level), errors) && passed;
}

/// There is one engine to a process, so each level gets a process; that also tells a crash from a loss.
bool PlayLevels(const Options& options, const ErrorCount& errors) {
    std::map<pid_t, int> running;
    bool allPassed = true;
    const auto awaitOne = [&] {
        int status = 0;
        // Blocks until some child ends, then takes its entry out of the map, which frees a place
        // for the next level.
        const auto level = running.extract(wait(&status));
        if (level && WIFSIGNALED(status)) Print(fmt::format("level {:02} crashed", level.mapped()));
        // The status is 0 only for a child that exited by itself with success, so a lost level, a
        // logged error and a crash all count against the run.
        allPassed &= status == 0;
    };
    for (const int level : LongestFirst(options.levels, options.dataFolder)) {
        // Keeps at most `jobs` children alive: with 8 jobs and 10 levels, eight start at once, and
        // the ninth waits until one of them ends.
        if (running.size() >= options.jobs) awaitOne();
        const pid_t child = fork();
        if (child < 0) return false;
        // The child must exit here. If it went on, it would run this loop too and fork levels of
        // its own. PlayLevel has returned by then, so its Game is already destroyed, which exit
        // would not do for locals.
        if (child == 0) std::exit(PlayLevel(level, options, errors) ? EXIT_SUCCESS : EXIT_FAILURE);
        running[child] = level;
    }
    while (!running.empty()) awaitOne();
    return allPassed;
}

bool PlayFromTheStart(const Options& options) {
    Game game(options);
    StartGame({});
    if (options.printPresses) {
        game.pointer.onPress = [&options](Vec2 place) {
            // The height of the screen less y measures from the opposite edge: on a screen 800
            // high, y = 100 prints as 700.
            Print(fmt::format("press {} {:.2f} {:.0f} {:.0f}", GetScenes().ActiveScene(), Time(), place.x,
                              static_cast<float>(options.screen[1]) - place.y));
        };
    }
    if (options.tour) {
        const std::vector<std::string> missed = TakeTour(game.pointer, options.shotsFolder);
        for (const std::string& stop : missed) Print("the tour missed " + stop);
        return missed.empty();
    }
    // The tour has returned by now, and --campaign wins over --monkey, so random presses run only
    // when neither of the others was asked for.
    if (!options.campaign)
        return ReportMonkey("the front end",
                            RunMonkeyInEveryScene(game.pointer, options.monkeySeconds, options.style.seed));

    bool allPassed = true;
    const auto report = [&](int level, const LevelResult& result) {
        // `&=` evaluates its right side even after a failure, so every level reported gets its
        // line.
        allPassed &= Report(level, result, options);
    };
    const bool isFinished = PlayCampaign(game.pointer, options.style, options.lastLevel, report);
    const auto trophies =
        std::ranges::count_if(Player::I().achievements(), [](int flag) { return flag > 0; });
    Print(fmt::format("campaign {} with {} of {} trophies", isFinished ? "finished" : "stuck", trophies,
                      kTrophies));
    // The trophies count only when the campaign may run to the last level; one cut short by
    // --until need not have them all.
    return isFinished && allPassed && (trophies == kTrophies || options.lastLevel < Player::MAX_LEVEL);
}

}  // namespace
}  // namespace hearthward

int main(int argc, char** argv) {
    using namespace hearthward;

    Options options;
    bool verbose = false;
    CLI::App command("Plays Hearthward through its own input, without a window.", "playtest");
    command.add_option("--level", options.levels, "The levels to play")
        ->check(CLI::Range(1, Player::MAX_LEVEL));
    command.add_flag("--all", options.all, "Play every level");
    command.add_flag("--campaign", options.campaign, "Play from an empty save to the last comic");
    command.add_option(
        "--monkey", options.monkeySeconds,
        "Press at random for this many seconds: in the levels named, or from the first scene on");
    command.add_flag("--tour", options.tour,
                     "Visit every scene and window from an empty save, and put a picture of each in --shots");
    command.add_option("--until", options.lastLevel, "End the campaign after this level");
    command.add_flag("--presses", options.printPresses,
                     "Print the scene, time and place of the campaign's presses");
    command.add_option("--seed", options.style.seed, "The seed of the game and of the player");
    command.add_option("--detour", options.style.detour,
                       "Spend this many presses on random map objects first");
    command.add_flag("--aimless", options.style.isAimless,
                     "Always press a random object that can be paid for");
    command.add_flag("--tutorials", options.tutorials, "Leave the tutorials on, and follow their hints");
    command.add_option("--stars", options.leastStars, "Count a win with fewer stars as a failure");
    command.add_option("--data-dir", options.dataFolder, "The game's data folder")
        ->check(CLI::ExistingDirectory);
    command.add_option("--shots", options.shotsFolder,
                       "Put pictures here: of each level's start, middle and end, or of the tour's stops");
    command.add_option("--language", options.language, "The language that the game speaks")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Language>{{"en", Language::English},
                                                                            {"fr", Language::French},
                                                                            {"de", Language::German},
                                                                            {"ru", Language::Russian}}))
        ->option_text("en|fr|de|ru");
    command.add_option("--screen", options.screen, "The width and height of the screen");
    command.add_option("-j,--jobs", options.jobs, "How many levels to play at once")
        ->check(CLI::PositiveNumber);
    command.add_flag("--verbose", verbose, "Log what the game is doing");
    CLI11_PARSE(command, argc, argv);

    SetLogLevel(verbose ? LogLevel::Debug : LogLevel::Warning);
    if (options.all) {
        // Replaces whatever --level named: iota overwrites every entry, giving 1 up to MAX_LEVEL.
        options.levels.resize(Player::MAX_LEVEL);
        std::iota(options.levels.begin(), options.levels.end(), 1);
    }
    // Checked before any game starts, so that a tour does not run with nowhere to put its
    // pictures.
    if (options.tour && (options.shotsFolder.empty() || !MakeFolder(options.shotsFolder))) {
        fmt::print(stderr, "--tour needs a --shots folder that can be made\n");
        return EXIT_FAILURE;
    }
    if (options.levels.empty() && !options.campaign && !options.tour && options.monkeySeconds <= 0) {
        fmt::print(stderr, "{}", command.help());
        return EXIT_FAILURE;
    }
    // Attached before PlayLevels forks, so each child inherits a count and adds to its own copy.
    // The parent never sees those numbers, which is why PlayLevel reports them itself.
    const std::shared_ptr<ErrorCount> errors = ErrorCount::Attach();
    if (!options.levels.empty()) return PlayLevels(options, *errors) ? EXIT_SUCCESS : EXIT_FAILURE;
    const bool passed = PlayFromTheStart(options);
    // The game has to be over before its errors are counted, hence `passed` on a line of its own.
    // ReportErrors goes first so that it speaks up even after a failed run.
    return ReportErrors("the game", *errors) && passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
