/*
 * Builds the opening scene: first the managers for edition, language, time, sound and settings,
 * then a black stage with two splash sequences and a line for the version. The managers go ahead
 * of everything else in the build. Each splash manager has a sequence on its own object, with its
 * own area to press, so a press is handed to that sequence rather than to the manager. The launch
 * message is built along with the settings but stays hidden.
 */
#include "scenes/frontend/splash_scene.h"

#include "data/audio/audio_manager.h"
#include "data/build_type.h"
#include "data/localization/localization_manager.h"
#include "data/project_settings.h"
#include "data/widgets/settings_labels.h"
#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text_layout.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"
#include "framework/app_timer.h"
#include "framework/strings.h"
#include "frontend/splash/additional_splash_manager.h"
#include "frontend/splash/splash_manager.h"
#include "frontend/splash/splash_sequence.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"

namespace hearthward {
namespace {

/// A picture in the middle of the screen, which a press anywhere may skip.
SplashSequence& AddSequence(SceneObject& object) {
    auto& sequence = object.Add<SplashSequence>();
    sequence.image = object.Add<Sprite>();
    object.Add<Collider>(Rect::Centered(kWidestView));
    // Bound to the press going down, not to a finished click, so the sequence hears of it without
    // waiting for the release.
    object.Add<TapItem>().event_down.Add(Bind(&sequence, &SplashSequence::OnPointer_Down));
    return sequence;
}

SceneObject& AddLaunchMessage(SceneObject& root, ProjectSettings& settings) {
    constexpr Vec2 kSize{1240, 640};
    SceneObject& window = root.AddChild("LaunchMessage");
    // Starts hidden; ProjectSettings receives the window as its messagePanel and so has the means
    // to show it.
    window.SetActive(false);
    AddWindowFrame(window, kSize, "launch_txt_header");
    AddLabel(window, "launch_dlg_refused", {0, 0}, OnParchment(50, {1020, 340}));
    // The row is worked out from the same size as the frame, so a change to kSize moves the button
    // along with the window's edge.
    AddButton(window, "ExitButton", "title_btn_exit", {0, ButtonRow(kSize)},
              Bind(&settings, &ProjectSettings::OnExit_Click), {ButtonColor::Red});
    return window;
}

/// The music room lists its tunes in the order in which the player meets them.
std::vector<AudioClipEntity> TunesOfTheJourney() {
    using enum AudioClipId;
    std::vector<AudioClipEntity> tunes;
    for (const AudioClipId id : {extras_main_menu, extras_world1_jungle, extras_world2_desert,
                                 extras_world3_ice, extras_world4_volcano, extras_world5}) {
        // The file's name follows from the id's: extras_world5 gives "Music/music_world5.ogg". A
        // new id must keep the "extras_" prefix and have a file named to match.
        const std::string file = ReplaceFirst(NameOf(id), "extras_", "music_");
        tunes.push_back({id, GetAssets().FindAudio("Music/" + file + ".ogg")});
    }
    return tunes;
}

void AddAppManagers(SceneObject& root, const GameOptions& options) {
    auto& edition = root.AddChild("BuildType").Add<BuildType>();
    // Only autoSet follows the options; the type below is set to the same value in either case.
    edition.autoSet = options.standardEdition;
    edition.type = BuildTypes::CollectEdition;

    root.AddChild("LocalizationManager").Add<LocalizationManager>();
    root.AddChild("AppTimer").Add<AppTimer>();
    root.AddChild("AudioManager").Add<AudioManager>().extrasMusicAudioClipEntities = TunesOfTheJourney();
    auto& settings = root.AddChild("ProjectSettings").Add<ProjectSettings>();
    // The message's button is bound to the settings and the settings hold the message, so the
    // component is made first and the window is assigned afterwards.
    settings.messagePanel = AddLaunchMessage(root, settings);
}

void Build(SceneObject& root, const GameOptions& options) {
    AddAppManagers(root, options);

    SceneObject& stage = AddStage(root);
    // Covers the widest view in black, so nothing but black shows around or between the splash
    // pictures.
    stage.Add<Sprite>(kBlack, kWidestView);
    SceneObject& game = stage.AddChild("SplashManager");
    game.Add<SplashStarter>();
    game.Add<SplashManager>().sequence = AddSequence(game);
    SceneObject& publisher = stage.AddChild("AdditionalSplashManager");
    publisher.Add<AdditionalSplashManager>().sequence = AddSequence(publisher);

    // Anchored to the root and not to the stage, at the bottom left corner, with the text set 16
    // across and 22 up from it.
    SceneObject& version = AddAnchor(root, "Version", {-1, -1}, -1);
    version.Add<VersionText>();
    AddText(version, {16, 22}, OnWood(24, {}, Align::Left));
}

}  // namespace

SceneDefinition SplashScene(const GameOptions& options) {
    // No atlas is waited for, so that the first picture comes at once.
    return {[options](SceneObject& root) { Build(root, options); }};
}

}  // namespace hearthward
