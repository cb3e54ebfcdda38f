/*
 * Takes one asset at a time, first removes it, then empties it, then cuts it near its middle, and
 * after each kind of damage plays a fixed tour through the menus, a level and back to the map. A
 * round passes when the tour's buttons can still be pressed, the map is reached and the log names
 * the damaged file. The fixture holds the tour and the log check, while the test body does the
 * damage. The engine is started again for each round, so that the damage meets a fresh start and
 * not what an earlier round had read.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data/player.h"
#include "engine/drawing/renderer.h"
#include "engine/scene/scene_loader.h"
#include "platform/files.h"
#include "playtest/pointer.h"
#include "scenes/game.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

/// One of each kind that is read in a way of its own.
const std::string kFiles[] = {
    "Atlases/interface.0.webp",
    "Atlases/interface.json",
    "Atlases/worker.json",
    "Backdrops/level_01.webp",
    "Comics/Comics01_1.webp",
    "Config/config.tsv",
    "Fonts/Comfortaa-Bold.ttf",
    "Gallery/gallery_1.webp",
    "Guides/level_01.webp",
    "Levels/level_01.txt",
    "Localization_en/game_logo.png",
    "Localization_en/string_table.csv",
    "Maps/map_1.json",
    "Music/music_main_menu.ogg",
    "Pictures/cursor.png",
    "Pictures/map_1.webp",
    "Sounds/sound_btn_click.ogg",
    "Splash/hearthward.webp",
    "Splash/splashes.txt",
    "settings.txt",
};

class DamagedFile : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    /// A new player's way from the first scene into the first level, and back to the map.
    void TakeTheTour() {
        // The old engine goes before its persistent folder is emptied, and the restart comes
        // after, so the new engine finds nothing saved and the buttons below come in the order of
        // a first run.
        engine.reset();
        std::filesystem::remove_all(info.persistentFolder);
        Restart();
        platform->GetGraphics().SetScreenSize({160, 100});
        platform->frameSeconds = 0.1;
        Pointer pointer(*engine, *platform);
        // Presses the buttons in order. `all_of` ends at the first that fails, and the caller then
        // leaves the tour, so one lost button gives one failure here and not a row of them.
        const auto press = [&](std::initializer_list<const char*> buttons) {
            return std::ranges::all_of(buttons, [&](const char* button) {
                GetRenderer().DrawFrame();
                const bool isPressed = pointer.PressButton(button);
                EXPECT_TRUE(isPressed) << button << " in " << GetScenes().ActiveScene();
                return isPressed;
            });
        };

        StartGame({});
        RunSeconds(1);
        Player::I().SetTutorialEnabled(false);
        if (!press({"ExtrasButton", "ArtButton", "OkButton", "ExtrasButton", "GuidesButton", "OkButton",
                    "PlayButton", "NextButton", "NextButton", "NextButton", "NextButton", "PlayButton",
                    "OkButton", "StartButton"}))
            return;

        // The size is read anew in each turn and the object is fetched by its index, because half
        // a second of play may change the list. An iterator held across `RunSeconds` could dangle.
        for (std::size_t index = 0; index < ObjectsManager::I().ObjectsList().size(); ++index) {
            GameLogicManager::I().SelectObject(ObjectsManager::I().ObjectsList()[index]);
            RunSeconds(0.5f);
        }
        if (!press({"PauseButton", "MapButton", "YesButton"})) return;
        EXPECT_TRUE(RunUntil([] { return GetScenes().ActiveScene() == "MetaMap"; }));
    }

    void ExpectNamedAndSurvived() {
        TakeTheTour();

        // The font is whichever lies in its folder, so the game cannot know the name of a missing one.
        const std::filesystem::path file = GetParam();
        // For `Atlases/worker.json` the log must hold `worker.json`, without the folder; for the
        // font, the folder's name is enough.
        EXPECT_GT(TakeLogged(file.extension() == ".ttf" ? "Fonts" : file.filename().string()), 0);
        TakeLogged("");
    }
};

TEST_P(DamagedFile, IsNamedInTheLogAndTheGameGoesOn) {
    // Read from the program's own assets and kept in memory, so that both cuts are made from the
    // intact bytes and not from what the round before wrote.
    const std::string whole = ReadFile(ProgramFolder() + "/assets/" + GetParam()).value();
    {
        SCOPED_TRACE("missing");
        RemoveData(GetParam());
        ExpectNamedAndSurvived();
    }
    // A file of lines that is cut between two of them looks whole.
    for (const std::size_t length : {std::size_t{0}, whole.find_last_not_of('\n', whole.size() / 2)}) {
        SCOPED_TRACE(testing::Message() << "cut to " << length << " bytes");
        // `length` is the index of the last byte kept, so one is added to make it a count. In the
        // eight bytes of "abc", two line breaks and "def", the search starts at index 4, steps
        // back over both breaks to index 2, and three bytes are written. Zero is passed on as it
        // is, for an empty file.
        WriteData(GetParam(), whole.substr(0, length == 0 ? 0 : length + 1));
        ExpectNamedAndSurvived();
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, DamagedFile, testing::ValuesIn(kFiles), [](const auto& each) {
    std::string name = each.param;
    // GoogleTest takes letters, digits and underscores in a parameter's name, so
    // `Atlases/interface.0.webp` becomes `Atlases_interface_0_webp`.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

}  // namespace
}  // namespace hearthward
