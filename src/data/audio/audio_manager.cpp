/*
 * Plays effects on a pool of sources, and music and extras on one looping channel each. One
 * routine at a time drives the music; a change stops it, and the next routine fades on from
 * whatever track and level the channel was left with. loopedId, gameMusicPlayingNow and
 * isWorldMusic describe the running routine and are cleared with it, so they have to be set after
 * StopMusicRoutine(). An extras track silences the music first and brings back the menu's when it
 * ends.
 */
#include "data/audio/audio_manager.h"

#include <algorithm>
#include <utility>

#include "data/player.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "framework/strings.h"

namespace hearthward {
namespace {

using enum AudioClipId;

// Must ascend, as the first entry whose last level is not below the current one is taken; past the
// last entry the music stays as it is.
constexpr std::pair<int, AudioClipId> kMusicUpToLevel[] = {
    {Player::level_world1, music_world1_jungle}, {Player::level_world2, music_world2_desert},
    {Player::level_world3, music_world3_ice},    {Player::level_world4, music_world4_volcano},
    {Player::level_world5, music_world5},
};

/// `pathPattern` gets the rest of the id's name after `prefix`.
void FillIfEmpty(std::vector<AudioClipEntity>& entities, std::string_view prefix,
                 std::string_view pathPattern) {
    if (!entities.empty()) return;
    for (const AudioClipId id : ValuesOf<AudioClipId>()) {
        const std::string_view name = NameOf(id);
        if (name.starts_with(prefix))
            entities.push_back({id, GetAssets().FindAudio(Format(pathPattern, name.substr(prefix.size())))});
    }
}

const AudioClipEntity* FindPlayable(const std::vector<AudioClipEntity>& entities, AudioClipId id) {
    const auto found = std::ranges::find(entities, id, &AudioClipEntity::id);
    return found != entities.end() && found->targetAudioClip ? &*found : nullptr;
}

float Share(int playerVolume) {
    return static_cast<float>(playerVolume) / GameData::kMaxVolume;
}

}  // namespace

void AudioManager::Channel::Start(const AudioClipEntity& entity) {
    track = entity;
    level = 0;
    endTime = Time() + entity.targetAudioClip->seconds;
    ApplyVolume();
    source->clip = entity.targetAudioClip;
    source->Play();
}

void AudioManager::Channel::Stop() {
    source->Stop();
    track.reset();
    level = 0;
}

void AudioManager::Channel::ApplyVolume() const {
    // At half fade, a track volume of 0.8 and half the player's volume give 0.2. An empty channel
    // is left alone, so UpdateMusic() may come while nothing plays.
    if (track) source->SetVolume(level * track->volume * Share(Player::I().MusicVolume()));
}

Routine AudioManager::Channel::FadeTo(float target) {
    while (level != target) {
        co_await NextFrame{};
        level = MoveTowards(level, target, FrameTime() / FADE_TIME_SECONDS);
        ApplyVolume();
    }
}

Routine AudioManager::Channel::PlayToEnd() {
    co_await FadeTo(1);
    // endTime dates from Start(), so the wait shrinks by the fade just made: a 60-second track is
    // up at 1, waits 58 and fades from 59 to 60.
    co_await Seconds{static_cast<float>(endTime - Time()) - FADE_TIME_SECONDS};
    co_await FadeTo(0);
}

void AudioManager::PlaySound(AudioClipId id, float delay) {
    if (delay != 0) {
        Invoke(Bind(this, [this, id] { PlaySound(id); }), delay);
    } else if (const AudioClipEntity* entity = FindPlayable(soundAudioClipEntities, id)) {
        AudioSource& source = FreeSoundSource();
        source.clip = entity->targetAudioClip;
        source.SetVolume(entity->volume * Share(Player::I().SoundVolume()));
        source.Play();
    }
}

void AudioManager::PlayMusic(AudioClipId id) {
    const AudioClipEntity* entity = FindPlayable(musicAudioClipEntities, id);
    if (!entity) return;
    // Comes before the early return, so that asking for the looping track by id also lifts its
    // claim as world music.
    isWorldMusic = false;
    if (loopedId == id) return;

    EndExtrasMusic();
    StopMusicRoutine();
    loopedId = id;
    musicRoutine = StartRoutine(PlayingMusic(*entity));
}

void AudioManager::PlayMusic(int /*level*/) {
    for (const auto& [lastLevel, id] : kMusicUpToLevel) {
        if (Player::I().CurrentLevel() > lastLevel) continue;
        PlayMusic(id);
        isWorldMusic = loopedId == id;
        return;
    }
}

void AudioManager::PlayGameMusic() {
    if (gameMusicPlayingNow || isWorldMusic || gameMusicIds.empty()) return;
    StopMusicRoutine();
    gameMusicPlayingNow = true;
    musicRoutine = StartRoutine(PlayingGameMusic());
}

void AudioManager::StopAllTasks() {
    // Read first, as EndExtrasMusic() ends the routine that this asks about.
    const bool wasInExtras = extrasRoutine.IsRunning();
    EndExtrasMusic();
    StopMusicRoutine();
    StopAllRoutines();
    if (music.track) {
        // loopedId is clear by now, so the request is not dropped as a repeat; PlayingMusic() then
        // finds the track on the channel and fades it up without a restart.
        PlayMusic(music.track->id);
    } else if (wasInExtras) {
        PlayMusic(music_main_menu);
    }
}

void AudioManager::StartPlayExtrasMusic(AudioClipId id) {
    const AudioClipEntity* entity = FindPlayable(extrasMusicAudioClipEntities, id);
    if (!entity) return;
    extrasRoutine.Stop();
    // Tells the listeners of the replaced track and drops them, so a listener for the new one has
    // to be added after this call.
    AnnounceExtrasStop();
    StopMusicRoutine();
    extrasRoutine = StartRoutine(PlayExtrasMusic(*entity));
}

void AudioManager::StopPlayExtrasMusic() {
    if (!extrasRoutine.IsRunning()) return;
    EndExtrasMusic();
    PlayMusic(music_main_menu);
}

void AudioManager::DoAwake() {
    Player::I().event_music_volume_changed.Add(Bind(this, &AudioManager::UpdateMusic));
    music.source = CreateNewAudioSource(true);
    extras.source = CreateNewAudioSource(true);
    FillIfEmpty(soundAudioClipEntities, "sound_", "Sounds/sound_{0}.ogg");
    FillIfEmpty(musicAudioClipEntities, "music_", "Music/music_{0}.ogg");
    FillIfEmpty(extrasMusicAudioClipEntities, "extras_", "Music/music_{0}.ogg");
}

void AudioManager::UpdateMusic() {
    music.ApplyVolume();
    extras.ApplyVolume();
}

AudioSource& AudioManager::CreateNewAudioSource(bool loop) {
    auto& source = Object().Add<AudioSource>();
    source.loop = loop;
    return source;
}

/// A source is free as soon as its clip has ended, so nothing has to hand it back.
AudioSource& AudioManager::FreeSoundSource() {
    const auto idle =
        std::ranges::find_if(soundSources, [](const AudioSource* source) { return !source->IsPlaying(); });
    return idle != soundSources.end() ? **idle : *soundSources.emplace_back(CreateNewAudioSource(false));
}

void AudioManager::StopMusicRoutine() {
    // Only the routine ends: the track plays on at its present level until another routine takes
    // over.
    musicRoutine.Stop();
    loopedId.reset();
    gameMusicPlayingNow = false;
    isWorldMusic = false;
}

void AudioManager::EndExtrasMusic() {
    if (!extrasRoutine.IsRunning()) return;
    extrasRoutine.Stop();
    extras.Stop();
    AnnounceExtrasStop();
}

void AudioManager::AnnounceExtrasStop() {
    // Emptied before it is raised, so a listener that a handler adds is kept for the next track.
    std::exchange(OnExtrasMusicStopPlaying, {}).Raise();
}

Routine AudioManager::PlayingMusic(AudioClipEntity entity) {
    if (!music.track || music.track->id != entity.id) {
        co_await music.FadeTo(0);
        music.Start(entity);
    }
    while (true) {
        co_await music.PlayToEnd();
        music.Start(entity);
    }
}

Routine AudioManager::PlayingGameMusic() {
    co_await music.FadeTo(0);
    while (!gameMusicIds.empty()) {
        const int pick = RandomInt(0, static_cast<int>(gameMusicIds.size()));
        const AudioClipEntity* entity =
            FindPlayable(musicAudioClipEntities, gameMusicIds[static_cast<std::size_t>(pick)]);
        if (entity) {
            music.Start(*entity);
            co_await music.PlayToEnd();
        } else {
            // Without this wait, a list with no playable clip would spin here and never hand
            // control back.
            co_await NextFrame{};
        }
    }
}

Routine AudioManager::PlayExtrasMusic(AudioClipEntity entity) {
    co_await music.FadeTo(0);
    // Clears the track too, so the menu's music later starts anew instead of being taken for one
    // still on the channel.
    music.Stop();
    extras.Start(entity);
    co_await extras.PlayToEnd();
    // Stops this very routine, so nothing may follow it.
    StopPlayExtrasMusic();
}

}  // namespace hearthward
