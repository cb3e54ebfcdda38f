/*
 * Defines the scene in which a level is played. LevelScene returns the function that builds it, a
 * fixed list of asset names, and a function that works out which pictures the current level needs.
 * BuildLevelScene adds the camera, the rules, the map, the hints and the interface in turn, and
 * the LevelDataManager after them all. The object and walker templates are therefore in place
 * before the level is built.
 */
#include "scenes/level/level_scene.h"

#include "data/objects_data_manager.h"
#include "data/player.h"
#include "data/widgets/screen_shooter.h"
#include "engine/assets/assets.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "framework/camera/bounding_box_2d.h"
#include "framework/camera/pinch_to_zoom_camera_2d.h"
#include "framework/schedule.h"
#include "objects/enemies/enemy_manager.h"
#include "platform/files.h"
#include "scenes/level/backdrop.h"
#include "scenes/level/level_interface.h"
#include "scenes/level/object_templates.h"
#include "scenes/level/walker_templates.h"
#include "scenes/tutorials/tutorials.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/backdrop/background.h"
#include "simulation/backdrop/background_data.h"
#include "simulation/boosts_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/hints/objects_highlighter.h"
#include "simulation/hints/paths_highlighter.h"
#include "simulation/hints/paths_utility.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_graph.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

void AddCamera(SceneObject& root) {
    auto& world = root.AddChild("BoundingBox").Add<BoundingBox2D>();
    world.m_Size = kWidestView;

    SceneObject& camera = root.AddChild("MainCamera");
    camera.Add<Camera>();
    camera.Add<PinchToZoomCamera2D>().m_BoundingBox = world;
}

/// A picture over the map, whatever it is a child of.
Template Marker(const std::string& sprite) {
    // The name is captured by value, because the template runs later, when the argument may be
    // gone.
    return {sprite, [sprite](SceneObject& marker) {
                marker.layer = Layer::Overhead;
                marker.Add<Sprite>(sprite);
            }};
}

void AddMap(SceneObject& root) {
    SceneObject& map = root.AddChild("ObjectsManager");
    map.layer = Layer::Flat;
    map.followsWorldClock = true;
    auto& objects = map.Add<ObjectsManager>();
    SetObjectTemplates(objects);
    SetWalkerTemplates(objects);

    SceneObject& ground = root.AddChild("BGCollider");
    ground.layer = Layer::Backdrop;
    // As large as the box that bounds the camera, so bare ground takes taps wherever the player
    // can look.
    ground.Add<Collider>(Rect::Centered(kWidestView));
    ground.Add<TapItem>().event_click.Add(Bind(&objects, &ObjectsManager::OnBGColliderClicked));
}

void AddRules(SceneObject& root) {
    SceneObject& logic = root.AddChild("GameLogic");
    logic.Add<ObjectsDataManager>();
    logic.Add<GameLogicManager>();
    logic.Add<PathGraph>();
    logic.Add<TaskManager>();
    logic.Add<BoostsManager>();

    // The scheduler runs after the queue, so a unit that has just finished can be sent straight on.
    auto& queue = logic.Add<ActionsQueueManager>();
    queue.template_checkmark = Marker("checkmark");
    queue.template_circle = Marker("checkmark_circle");
    logic.Add<ScheduleHelper>();

    root.AddChild("EnemyManager").Add<EnemyManager>();
}

void AddHints(SceneObject& root) {
    // The hint components share one object, apart from the rules and the map.
    SceneObject& hints = root.AddChild("Hints");
    hints.Add<ObjectsHighlighter>();
    hints.Add<PathsUtility>();
    hints.Add<PathsHighlighter>().template_PathPoint = Marker("path_dot_green");
}

void BuildLevelScene(SceneObject& root) {
    AddCamera(root);
    AddRules(root);
    AddBackdrop(root);
    AddMap(root);
    AddHints(root);
    AddLevelInterface(root);
    AddTutorials(root);
    // FindChild looks up the object that AddLevelInterface made under this name, so this line has
    // to come after that call, and the two names must agree.
    root.AddChild("ScreenShooter").Add<ScreenShooter>()._userInterface = {root.FindChild("Interface")};

    // Last, so that everything above has started, and listens, when the level is built.
    root.AddChild("LevelDataManager").Add<LevelDataManager>();
}

}  // namespace

SceneDefinition LevelScene() {
    return {BuildLevelScene,
            {"beasts", "buildings", "chest", "effects", "giants", "hud", "interface", "obstacles", "piles",
             "portraits", "raiders", "specialists", "start_pictures", "trophies", "worker"},
            [] {
                // The level is read when this function runs, not when the scene is defined, so one
                // definition serves whichever level is current.
                const int level = Player::I().CurrentLevel();
                // The list holds one or two paths: this one is always there, and the ground
                // follows it only if its file exists.
                std::vector<std::string> pictures{Background::PicturePath(level)};
                // A level without a ground picture is bare, and says so as it begins.
                const std::string ground = BackgroundData::BackgroundPath(level);
                if (FileExists(GetAssets().DataPath(ground))) pictures.push_back(ground);
                return pictures;
            }};
}

}  // namespace hearthward
