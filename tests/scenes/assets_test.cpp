// The engine logs an error for whatever is asked for and missing, and a logged error fails a test. So these
// tests mostly just ask: they build every scene, template and level.

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "data/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "framework/enumeration.h"
#include "frontend/comics/comics_controller.h"
#include "frontend/extras/art_panel.h"
#include "frontend/frontend_test.h"
#include "frontend/splash/splashes_list.h"
#include "level_ui/effects/effect_manager.h"
#include "level_ui/popups/action_panels_manager.h"
#include "level_ui/popups/game_icon_view.h"
#include "level_ui/trophies/achievement_element.h"
#include "objects/crew/fireman.h"
#include "objects/crew/wizard.h"
#include "objects/darkness/bonfire_clouds.h"
#include "objects/darkness/bonfire_fire.h"
#include "objects/enemies/chest.h"
#include "objects/enemies/enemy_unit.h"
#include "platform/files.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/hints/paths_highlighter.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"
#include "tutorials/guides/guide_data.h"
#include "tutorials/mission_implementation.h"
#include "tutorials/tutorials_manager.h"

namespace hearthward {
namespace {

// Launches the game in its constructor. GoogleTest makes a new fixture for each test, so each one
// starts from a fresh launch.
class ShippedAssets : public FrontendTest {
protected:
    ShippedAssets() {
        Launch({.ratingAddress = "https://example.org", .moreGamesAddress = "https://example.org"});
    }

    /// A sprite is looked up when it is set, but a clip only when it plays, which it may not have done yet.
    static void ExpectEveryDefaultClip() {
        for (const Component* component : AllComponents()) {
            const auto* animator = dynamic_cast<const Animator*>(component);
            // Destroyed animators may still be in the list, and one without a default state has no
            // clip to ask for.
            if (!animator || animator->IsDestroyed() || animator->defaultState.empty()) continue;
            EXPECT_TRUE(animator->HasState(animator->defaultState))
                << animator->Object().name << " has no clip " << animator->defaultState;
        }
    }

    /// Builds a copy that never comes to life. Null for a template that the scene has left empty.
    static SceneObject* Build(const Template& source) {
        // An empty template is passed over quietly where the result is not used. The nested calls
        // below follow the result at once, so their outer template has to be there.
        if (!source) return nullptr;
        SceneObject& shelf = CreateObject("Shelf");
        // Put to sleep before the copy is made: a child of an inactive object is not active
        // itself, so the copy gets its pictures without starting to act.
        shelf.SetActive(false);
        return &Instantiate(source, &shelf);
    }
};

TEST_F(ShippedAssets, EverySoundAndTuneHasItsFile) {
    const AudioManager& audio = AudioManager::I();
    for (const AudioClipId id : ValuesOf<AudioClipId>()) {
        const auto isItsClip = [id](const AudioClipEntity& each) {
            // An entry with the right id is not enough, its clip must have been loaded as well.
            return each.id == id && each.targetAudioClip;
        };
        EXPECT_TRUE(std::ranges::any_of(audio.soundAudioClipEntities, isItsClip) ||
                    std::ranges::any_of(audio.musicAudioClipEntities, isItsClip) ||
                    std::ranges::any_of(audio.extrasMusicAudioClipEntities, isItsClip))
            << NameOf(id);
    }
}

TEST_F(ShippedAssets, TheSplashAndTheLogosAreThere) {
    const SplashesList list =
        SplashesList::Parse(ReadFile(info.dataFolder + "/Splash/splashes.txt").value_or(""));
    // An empty list would let the loop below pass without asking for a single picture.
    EXPECT_FALSE(list.splashes.empty());
    for (const Splash& splash : list.splashes) GetAssets().LoadImage("Splash/" + splash.pic);

    for (const char* language : {"en", "fr", "de", "ru"}) {
        for (const char* logo : {"game_logo", "ce_logo"})
            GetAssets().LoadImage(fmt::format("Localization_{}/{}.png", language, logo));
    }
}

TEST_F(ShippedAssets, EverySceneHasItsPicturesAndClips) {
    for (const std::string& scene : GetScenes().SceneNames()) {
        // An error logged while a scene loads does not say which scene it was; the trace adds the
        // name.
        SCOPED_TRACE(scene);
        // Set again in each round, so that no scene starts with a next scene left over from the
        // one before.
        Player::I().SetNextScene("MainMenu");
        GetScenes().Load(scene);
        RunFrames(5);
        // A scene that has already moved on would leave the checks below looking at another one.
        ASSERT_EQ(Scene(), scene);

        if (const auto* comic = Find<ComicsController>()) {
            // Five frames are too few to leaf through a comic, so its pages are asked for
            // directly.
            for (const auto& page : comic->comicsQuarnArr) GetAssets().LoadImage(page.comicsImages);
        }
        ExpectEveryDefaultClip();
    }
}

TEST_F(ShippedAssets, TheWindowsOfTheMenuHaveAllThatTheyCanShow) {
    Enter("MainMenu");
    for (const std::string& picture : FindObject("Windows")->GetInChildren<ArtPanel>()->images)
        GetAssets().LoadImage(picture);

    for (AchievementElement* icon : FindObject("Windows")->GetAllInChildren<AchievementElement>()) {
        // Takes each icon through its looks: before the achievement is earned, after it, and with
        // the second argument true, which must give the picture ending in _alt. The record in
        // Player has to change between the first two calls, as the arguments are the same.
        icon->Init(icon->type, false);
        Player::I().achievements()[ToNumber(icon->type)] = 1;
        icon->Init(icon->type, false);
        icon->Init(icon->type, true);
        EXPECT_THAT(icon->trophySprite->SpriteName(), testing::EndsWith("_alt"));
    }
}

TEST_F(ShippedAssets, EveryTemplateOfTheLevelHasItsPicturesAndClips) {
    Enter("Game_temp");
    const ObjectsManager& objects = ObjectsManager::I();
    // Goes over all values of the enum, including types for which the scene holds no template;
    // Build returns null for those.
    for (const ObjectType type : ValuesOf<ObjectType>()) Build(objects.GetTemplate(type));
    Build(objects.template_worker);
    Build(objects.template_humorist);
    Build(objects.template_gremlin);
    Build(objects.template_claw);
    // The cage effect is a field of the fireman, so he has to be built before it can be reached.
    // The wizard, the wolf and the clouds below are handled in the same way.
    Build(Build(objects.template_fireman)->Get<Fireman>()->cage_effect_template);
    Build(Build(objects.template_wizard)->Get<Wizard>()->effect_cast);
    const EnemyUnit& beast = *Build(objects.template_enemy_wolf)->Get<EnemyUnit>();
    Build(beast.deathEffect);
    Build(beast.waterEffect);

    Build(ActionPanelsManager::I().workPanel);
    Build(ActionsQueueManager::I().template_checkmark);
    Build(ActionsQueueManager::I().template_circle);
    Build(Find<PathsHighlighter>()->template_PathPoint);
    Build(ZqMissionImplementation::Instance->arrowTemplate);
    for (const auto& tutorial : TutorialsManager::I().implementationsTemplatesDescriptions)
        Build(tutorial.targetTemplate);
    for (const char* name : {Chest::kTemplate, ZqBonfireFire::kLightTemplate})
        Build(GetScenes().FindTemplate(name));
    Build(Build(GetScenes().FindTemplate(ZqBonfireClouds::kTemplate))->Get<ZqBonfireClouds>()->cloud);

    // The loop below sees just the effects that are in the list, so one that had dropped out would
    // go unnoticed without this count.
    EXPECT_EQ(EffectManager::I().templates.size(), 16U);
    for (const auto& [type, source] : EffectManager::I().templates) Build(source);

    GameIconView& icon = *FindObject("Warnings")->GetInChildren<GameIconView>();
    // Sets the icon once for each kind of resource, which asks for each of its pictures.
    for (int kind = 0; kind < ResourcesAmount::kSlots; ++kind) icon.SetIcon(static_cast<ResourceType>(kind));
    // Comes last, when the copies built above are there to be looked through.
    ExpectEveryDefaultClip();
}

// Adds a level's number to the launched game, so that each level is a test of its own and a
// failure names it.
class ShippedLevelAssets : public ShippedAssets, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevelAssets, ItsObjectsDecorationsBackdropAndGuideAreThere) {
    const int level = GetParam();
    // Must come before the scene is entered, which builds the level that is current at that
    // moment.
    Player::I().SetCurrentLevel(level);
    Enter("Game_temp");

    // Ends the test here if the level has not loaded, since the checks that follow would say
    // nothing useful.
    ASSERT_TRUE(LevelDataManager::I().IsLoaded());
    EXPECT_TRUE(IsShown("StartPanel"));
    EXPECT_FALSE(ObjectsManager::I().taskObjectPoints.empty()) << "No arrow shows the way to a task";
    ExpectEveryDefaultClip();

    // The game does without these two in silence.
    EXPECT_TRUE(FindObject("Background")->FindChild("Ground")->Get<Sprite>()->Frame());
    // Guide pictures are counted from 0 and levels from 1, so level 1 asks for picture 0.
    EXPECT_TRUE(GuideData::GetSprite(level - 1));
}

// Range leaves out its end, hence the + 1: the levels run from 1 to MAX_LEVEL. The printed number
// becomes the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(Campaign, ShippedLevelAssets, testing::Range(1, Player::MAX_LEVEL + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hearthward
