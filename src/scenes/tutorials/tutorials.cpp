/*
 * Connects the tutorials to a level scene and its interface. AddTutorials finds the
 * GameGUIManager, then adds a manager that holds the script functions by number, and an object
 * that shows the mission arrows. From then on the interface drives both: it asks hasTutorial, and
 * its mission events open and close the arrows.
 */
#include "scenes/tutorials/tutorials.h"

#include "level_ui/game_gui_manager.h"
#include "scenes/tutorials/journey_scripts.h"
#include "scenes/tutorials/pointers.h"
#include "scenes/tutorials/valley_scripts.h"
#include "tutorials/mission_implementation.h"
#include "tutorials/tutorials_manager.h"

namespace hearthward {
namespace {

/// With the tutorial's own depth, the steps lie over the HUD and under the windows.
constexpr float kManagerDepth = 850;

void AddManager(SceneObject& root, GameGUIManager& gui) {
    auto& manager = root.AddChild("TutorialsManager", {0, 0, kManagerDepth}).Add<TutorialsManager>();
    // The scripts are handed over as functions and are not run here. Key, name and tutorial class
    // carry the same number: 16 goes with "Tutorial16" and with PortalScript, which adds
    // Zq2TutorialImplementation16.
    manager.implementationsTemplatesDescriptions = {
        {1, {"Tutorial01", FirstStepsScript}}, {2, {"Tutorial02", QueueScript}},
        {3, {"Tutorial03", BuildingScript}},   {5, {"Tutorial05", MarketScript}},
        {6, {"Tutorial06", SpeedBoostScript}}, {7, {"Tutorial07", SpringScript}},
        {8, {"Tutorial08", JesterScript}},     {11, {"Tutorial11", WardenScript}},
        {12, {"Tutorial12", BeastsScript}},    {14, {"Tutorial14", FireScript}},
        {16, {"Tutorial16", PortalScript}},    {21, {"Tutorial21", SnatcherScript}},
        {30, {"Tutorial30", FreezeScript}},    {34, {"Tutorial34", RaptorScript}},
        {38, {"Tutorial38", CatapultScript}},
    };
    // Once the tutorial is over there is nothing left to skip.
    gui.hasTutorial = [manager = Ref(manager)](int level) {
        // The reference is tested first, so an empty one answers false instead of being followed.
        return manager && manager->HasImplementationForLevel(level) && !manager->IsOver();
    };
}

void AddMissionArrows(SceneObject& root, GameGUIManager& gui) {
    SceneObject& arrows = root.AddChild("MissionArrows");
    arrows.layer = Layer::Popups;
    auto& mission = arrows.Add<ZqMissionImplementation>();
    mission.parent = arrows;
    // The offset sits on the "Tip" child because the bobbing overwrites the y of the arrow sprite
    // below it. Together they move the arrow between -80 and -50.
    mission.arrowTemplate = {"MissionArrow", [](SceneObject& arrow) {
                                 // Most task objects are low, so the tip comes down to meet them.
                                 AddBobbingArrow(arrow.AddChild("Tip", {0, -80, 0}), "mission_arrow");
                             }};
    gui.event_missionShown.Add(Bind(&mission, &ZqMissionImplementation::OpenPanel));
    gui.event_missionHidden.Add(Bind(&mission, &ZqMissionImplementation::ClosePanel));
}

}  // namespace

void AddTutorials(SceneObject& root) {
    // The result is followed at once, so the interface must already be under the root.
    GameGUIManager& gui = *root.GetInChildren<GameGUIManager>();
    AddManager(root, gui);
    AddMissionArrows(root, gui);
}

}  // namespace hearthward
