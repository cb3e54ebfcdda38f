/*
 * Puts the save file through damage, full disks, foreign files, rival processes and kills. Most
 * tests build a GameData with Progress, write it or plant bytes at Path, and compare what Read
 * returns. The rule behind them is that a reader finds a whole save, old or new, and that data
 * which cannot be used is set aside or left alone rather than overwritten. Tests that need a
 * second copy of the game fork one. The last test skips the disk and decodes sealed bytes
 * directly.
 */
#include "data/save_file.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "data/save_format.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

// Fills a record whose values follow from the level, so two saves made with different levels
// compare unequal. The last slot of each array is set to catch a list cut short, and the names are
// out of alphabetical order and partly Cyrillic to catch sorting or a loss of bytes.
GameData Progress(int level) {
    PlayerData record;
    record.tutorialEnabled = false;
    record.currentLevel = level;
    record.maxAvailableLevel = level + 1;
    record.levelStars.back() = 2;
    record.achievements.back() = 1;
    record.comicsShowed.back() = 1;

    GameData data;
    data.musicVolume = level;
    data.soundVolume = 0;
    data.fullscreen = false;
    data.systemCursor = true;
    data.highComplexity = false;
    data.selectedId = "Ёж";
    for (const char* name : {"Zoe", "Ёж", "Abe"}) {
        data.ids.Add(name, record);
        data.easy.Add(name);
    }
    return data;
}

class SaveFileTest : public EngineTest {
protected:
    std::string Path() const { return info.persistentFolder + "/save.dat"; }
};

// Seals a hand-made body properly, so that it passes the check of the seal and its content is what
// gets judged.
std::string SaveOf(const nlohmann::json& root) {
    std::string body;
    nlohmann::json::to_cbor(root, body);
    return SealSaveBody(body);
}

TEST_F(SaveFileTest, TheLastSaveComesBackWithProfilesInOrder) {
    // No file exists yet, which counts as a first start and not as an error.
    EXPECT_EQ(SaveFile(Path()).Read(), GameData{});
    EXPECT_TRUE(SaveFile(Path()).Write(Progress(3)));
    EXPECT_TRUE(SaveFile(Path()).Write(Progress(9)));
    EXPECT_EQ(SaveFile(Path()).Read(), Progress(9));
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenLeavesTheOldSaveWhole) {
    // Imitates a full disk by limiting files to 100 bytes. The signal has to be ignored first,
    // since by default it ends the process; ignored, it lets the write fail with an error. Only
    // the soft limit is lowered, so the old one can be set again.
    const auto onAFullDisk = [](SaveFile& file) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{100, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        const bool written = file.Write(Progress(9));
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        return written;
    };
    const auto pastTheSizeThatIsRead = [](SaveFile& file) {
        GameData data = Progress(9);
        // A name as long as the whole allowance makes the save exceed it. Writing it would replace
        // a good save by one that the next start refuses.
        data.ids.Add(std::string(kMostSaveBytes, 'a'));
        return file.Write(data);
    };
    const std::function<bool(SaveFile&)> writes[] = {onAFullDisk, pastTheSizeThatIsRead};
    for (const auto& write : writes) {
        SaveFile file(Path());
        file.Write(Progress(3));
        EXPECT_FALSE(write(file));
        EXPECT_EQ(TakeLogged("Cannot save"), 1);
        EXPECT_EQ(file.Read(), Progress(3));
    }
}

TEST_F(SaveFileTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    const std::string sound = EncodeSave(Progress(3));
    std::string flipped = sound;
    // One changed bit in the last byte no longer agrees with the seal.
    flipped.back() ^= 1;
    std::string newer = sound;
    newer[4] = 2;
    // The first entries fail at the outer layer. Those that go through SealSaveBody or SaveOf
    // carry a valid seal and must be refused for their content or size, with lists just one entry
    // over the limit. An empty file counts as damaged too, unlike a missing one.
    const std::string damaged[] = {
        "",
        sound.substr(0, sound.size() / 2),
        flipped,
        newer,
        SealSaveBody("\x01"),
        SealSaveBody(std::string(60000, '\x81')),
        SealSaveBody(std::string(300000, '\x7f')),
        SaveOf({{"ids", std::vector(kMostSaveEntries + 1, nlohmann::json::object())}}),
        SaveOf({{"ids", {{{"name", "Pim"}, {"levelStars", std::vector(kMostSaveEntries + 1, 3)}}}}}),
        SaveOf({{"ids", nlohmann::json::array()}, {"notes", std::string(kMostSaveBytes, 'a')}}),
    };
    for (const std::string& bytes : damaged) {
        std::ofstream(Path(), std::ios::binary) << bytes;
        SaveFile file(Path());
        EXPECT_EQ(file.Read(), GameData{});
        EXPECT_EQ(TakeLogged("cannot be read"), 1);
        // Saving works again at once, because Read has moved the damaged file out of the way.
        EXPECT_TRUE(file.Write(Progress(1)));
    }
    // The copies are numbered from 1 in the order of damage. Finding all of them with their own
    // bytes shows that a later one did not replace an earlier one.
    int number = 0;
    for (const std::string& bytes : damaged) {
        EXPECT_EQ(ReadFile(Path() + ".unreadable-" + std::to_string(++number)), bytes);
    }
}

TEST_F(SaveFileTest, AFileThatCannotBeOpenedIsLeftAloneAndNeverWrittenOver) {
    namespace fs = std::filesystem;
    const std::string inside = Path() + "/notes.txt";
    const std::string folder = info.persistentFolder;
    const std::string sound = EncodeSave(Progress(3));
    struct Case {
        const char* reason;
        std::function<void()> make;
        std::function<bool()> isAsMade;
        bool asNobody = false;  // Root may open any file.
    };
    // Each case makes something at the path that the system refuses to open, and can tell
    // afterwards whether it is untouched. The last one turns the save folder itself into a file,
    // so it has to stay last: the others need the folder.
    const Case cases[] = {
        {"Is a directory", [&] { MakeFolder(Path()), std::ofstream(inside) << "mine"; },
         [&] { return ReadFile(inside) == "mine"; }},
        {"Too many levels of symbolic links", [&] { fs::create_symlink(Path(), Path()); },
         [&] {
             // With an error code the call reports a vanished link as a failed comparison instead
             // of throwing.
             std::error_code error;
             return fs::read_symlink(Path(), error) == Path();
         }},
        {"Permission denied", [&] { std::ofstream(Path()) << sound, chmod(Path().c_str(), 0); },
         [&] { return chmod(Path().c_str(), S_IRUSR) == 0 && ReadFile(Path()) == sound; }, true},
        {"Not a directory", [&] { fs::remove_all(folder), std::ofstream(folder) << "mine"; },
         [&] { return ReadFile(folder) == "mine"; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reason);
        fs::remove_all(Path());
        each.make();
        SaveFile file(Path());

        const uid_t user = geteuid();
        // Only the effective user changes, and only if the tests run as root, so the way back
        // stays open after the two reads.
        ASSERT_EQ(seteuid(each.asNobody && user == 0 ? 65534 : user), 0);
        const GameData first = file.Read();
        const GameData second = file.Read();  // As the game reads it at start.
        ASSERT_EQ(seteuid(user), 0);

        EXPECT_EQ(first, GameData{});
        EXPECT_EQ(second, GameData{});
        EXPECT_TRUE(file.CannotOpen());
        // The user's own rights are back by now, so under root the file of the permission case
        // could be opened. The write must still be refused, because the file object remembers what
        // Read met.
        EXPECT_FALSE(file.Write(Progress(1)));
        // Two reads and a refused write together give one message.
        EXPECT_EQ(
            TakeLogged(Path() + " cannot be opened, so nothing will be saved this time: " + each.reason), 1);
        EXPECT_EQ(TakeLogged(""), 0);
        EXPECT_TRUE(each.isAsMade());
        EXPECT_FALSE(fs::exists(Path() + ".unreadable-1"));
    }
    // The last case left a file where the folder belongs.
    fs::remove(folder);
    MakeFolder(folder);
}

TEST_F(SaveFileTest, AProfileWithoutASoundNameIsKeptUnderANameOfItsOwn) {
    nlohmann::json pim = {{"name", "Pim"}, {"currentLevel", 4}};
    const auto named = [&](const nlohmann::json& name) {
        nlohmann::json record = pim;
        record["name"] = name;
        return record;
    };
    nlohmann::json unnamed = pim;
    unnamed.erase("name");
    const nlohmann::json root = {
        {"ids", {named(""), named(7), unnamed, pim, named("Player"), pim, 5}},
        {"easy", {named(""), pim}},
    };

    // Names that are present are reserved before new ones are given out. Since a profile called
    // Player exists, the three nameless ones become Player 2, 3 and 4, and the second Pim becomes
    // Pim 2. The nameless record under easy takes the name that the first nameless profile got, so
    // the pair stays together.
    PlayerData four;
    four.currentLevel = 4;
    GameData expected;
    for (const char* name : {"Player 2", "Player 3", "Player 4", "Pim", "Player", "Pim 2"}) {
        expected.ids.Add(name, four);
    }
    expected.easy.Add("Player 2", four);
    expected.easy.Add("Pim", four);

    std::ofstream(Path(), std::ios::binary) << SaveOf(root);
    EXPECT_EQ(SaveFile(Path()).Read(), expected);
    EXPECT_EQ(TakeLogged("has no name and is kept as \"Player "), 3);
    EXPECT_EQ(TakeLogged("is kept as \"Pim 2\""), 1);
    EXPECT_EQ(TakeLogged("ids[6] is no profile"), 1);
    EXPECT_EQ(TakeLogged(""), 0) << "the shadow records follow the profiles without a word";
}

TEST_F(SaveFileTest, TwoCopiesOfTheGameSavingAtOnceEachWriteAWholeSave) {
    const GameData saves[] = {Progress(3), Progress(9)};
    constexpr int kSaves = 300;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    SaveFile file(Path());
    int failures = 0;
    for (int turn = 0; turn < kSaves; ++turn) {
        // On the same turn the two processes write different saves, so a mixture of both could not
        // pass for either of them.
        failures += file.Write(saves[child == 0 ? turn % 2 : 1 - turn % 2]) ? 0 : 1;
    }
    // The child has its own copy of the counters and reports through its exit status. It leaves
    // with _exit so that it does not go on into the checks and the rest of the test run.
    if (child == 0) _exit(failures == 0 ? 0 : 1);

    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy failed to save";
    const GameData found = file.Read();
    EXPECT_TRUE(found == saves[0] || found == saves[1]);
    TakeLogged("Cannot save");
}

TEST_F(SaveFileTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewSave) {
    const GameData saves[] = {Progress(3), Progress(9)};
    SaveFile file(Path());
    file.Write(saves[0]);
    // The fixed seed repeats the same delays in each run.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[1]);
            // Starting at the round number changes which of the two saves the child writes first.
            for (auto turn = static_cast<unsigned>(round);; ++turn) {
                file.Write(saves[turn % 2]);
            }
        }
        // The parent has to close its own writing end, or the read below would wait forever. Once
        // the child has closed its end too, the read returns 0, which tells that the child is
        // running.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // A delay of up to 5 milliseconds lets the kill fall at different moments of a save.
        usleep(static_cast<useconds_t>(random() % 5000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const GameData found = file.Read();
        ASSERT_TRUE(found == saves[0] || found == saves[1]) << "after kill " << round;
    }
}

TEST_F(SaveFileTest, ASaveThatAnotherCopyReplacesWhileItIsReadIsReadWhole) {
    const std::string saves[] = {EncodeSave(Progress(3)), EncodeSave(GameData{})};
    // Different lengths matter: a reader that takes the size from one save and the bytes from the
    // other would come out wrong.
    ASSERT_NE(saves[0].size(), saves[1].size());
    // The file must exist before the fork, since a read that finds nothing counts as torn below.
    ASSERT_FALSE(ReplaceFile(Path(), saves[0]));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As a save does, though without waiting for the disk, so that the file changes all the time.
        const std::string draft = Path() + ".draft";
        for (int turn = 1;; ++turn) {
            std::ofstream(draft, std::ios::binary) << saves[turn % 2];
            // The stream above is a temporary and is closed by now, so a complete draft takes the
            // place of the save in one step.
            std::rename(draft.c_str(), Path().c_str());
        }
    }
    int torn = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::optional<std::string> read = ReadFile(Path());
        torn += read == saves[0] || read == saves[1] ? 0 : 1;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(torn, 0);
}

TEST_F(SaveFileTest, ADraftIsRemovedOnceTheCopyThatWroteItHasEnded) {
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process id and would seem alive.
    waitpid(ended, nullptr, 0);
    const auto draftOf = [this](auto process) { return fmt::format("{}.{}.tmp", Path(), process); };
    // Drafts of this process and of its parent may still be in use, and the other two names carry
    // no process id, so none of them may go.
    const std::string kept[] = {draftOf(getpid()), draftOf(getppid()), draftOf("notes"), Path() + ".tmp"};
    for (const std::string& draft : kept) std::ofstream(draft) << "half a save";
    std::ofstream(draftOf(ended)) << "half a save";

    SaveFile(Path()).Read();
    EXPECT_FALSE(FileExists(draftOf(ended)));
    for (const std::string& draft : kept) EXPECT_TRUE(FileExists(draft)) << draft;
}

TEST(SaveFormat, StrayValuesAreBroughtIntoRange) {
    auto root = nlohmann::json::parse(R"({"musicVolume": 99999999999, "soundVolume": "loud", "ids": [
        {"name": "Pim", "currentLevel": -4, "maxAvailableLevel": 61, "levelStars": [7, -9]}, {"name": "Pim"}, 5]})");
    root["ids"][0]["comicsShowed"] = std::vector(40, 1);
    std::string body;
    nlohmann::json::to_cbor(root, body);

    // Numbers out of range move to the nearest limit: 61 becomes 60, seven stars become 3 and -9
    // becomes 0. The volume that is a word keeps its default, the forty marks fill the whole
    // array, and the 5 among the profiles is dropped.
    PlayerData pim;
    pim.maxAvailableLevel = 60;
    pim.levelStars[0] = 3;
    pim.comicsShowed.fill(1);
    GameData expected;
    expected.musicVolume = 100;
    expected.ids.Add("Pim", pim);
    expected.ids.Add("Pim 2");
    EXPECT_EQ(DecodeSave(SealSaveBody(body)), expected);
}

}  // namespace
}  // namespace hearthward
