#pragma once

#include <optional>
#include <vector>

#include "data/audio_clip_id.h"
#include "engine/core/event.h"
#include "framework/singleton.h"

namespace hearthward {

class AudioSource;
struct AudioClip;

struct AudioClipEntity {
    AudioClipId Id() const { return id; }

    AudioClipId id{};
    const AudioClip* targetAudioClip = nullptr;
    float volume = 1;  ///< Multiplied with the player's volume.
};

/// Plays all sound: effects on a pool of sources, one music track or the playlist, and the tracks of the
/// extras screen. Music changes with fades, on plain time.
class AudioManager final : public zvGlobalSingletonBehaviour<AudioManager> {
public:
    static constexpr float FADE_TIME_SECONDS = 1;

    void PlaySound(AudioClipId id, float delay = 0);

    /// Loops a track. Asking for the one that is playing leaves it playing.
    void PlayMusic(AudioClipId id);

    /// The music of the world that the player's current level lies in.
    void PlayMusic(int level);

    /// Plays random tracks of `gameMusicIds`, unless a level has asked for its world's music.
    void PlayGameMusic();

    /// Drops delayed sounds, the playlist, the extras track and any change of music that is under way. The
    /// track that was playing comes back to its full volume.
    void StopAllTasks();

    /// Plays a track once in place of the menu's music, which then returns.
    void StartPlayExtrasMusic(AudioClipId id);
    void StopPlayExtrasMusic();

    // A list that the scene leaves empty gets every clip of its kind in the data folder.
    std::vector<AudioClipEntity> soundAudioClipEntities;
    std::vector<AudioClipEntity> musicAudioClipEntities;
    std::vector<AudioClipEntity> extrasMusicAudioClipEntities;

    std::vector<AudioClipId> gameMusicIds{AudioClipId::music_world1_jungle, AudioClipId::music_world2_desert,
                                          AudioClipId::music_world3_ice, AudioClipId::music_world4_volcano,
                                          AudioClipId::music_world5};

    /// Raised, and then emptied, whenever an extras track ends, is replaced or is stopped.
    Event<> OnExtrasMusicStopPlaying;

private:
    /// A looping source, the track on it and how far it is faded up.
    struct Channel {
        void Start(const AudioClipEntity& entity);
        void Stop();
        void ApplyVolume() const;
        Routine FadeTo(float target);

        /// Fades up, and down again over the track's last second.
        Routine PlayToEnd();

        Ref<AudioSource> source;
        std::optional<AudioClipEntity> track;
        double endTime = 0;
        float level = 0;
    };

    void DoAwake() override;
    void UpdateMusic();
    AudioSource& CreateNewAudioSource(bool loop);
    AudioSource& FreeSoundSource();
    void StopMusicRoutine();
    void EndExtrasMusic();
    void AnnounceExtrasStop();

    Routine PlayingMusic(AudioClipEntity entity);
    Routine PlayingGameMusic();
    Routine PlayExtrasMusic(AudioClipEntity entity);

    std::vector<Ref<AudioSource>> soundSources;
    Channel music;
    Channel extras;
    RoutineHandle musicRoutine;
    RoutineHandle extrasRoutine;
    std::optional<AudioClipId> loopedId;
    bool gameMusicPlayingNow = false;
    bool isWorldMusic = false;
};

}  // namespace hearthward
