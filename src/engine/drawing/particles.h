#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite_frame.h"
#include "engine/drawing/graphic.h"

namespace hearthward {

/// Each particle draws its own value from between the two.
struct Spread {
    float min = 0;
    float max = min;
};

/// What a particle system sends out, and how.
struct Emitter {
    std::string sprite;                 ///< Or a clip, which each particle plays.
    std::vector<Color> colors{kWhite};  ///< Each particle picks one.

    int burst = 0;       ///< Sent out at once.
    float rate = 0;      ///< A second, after that.
    float duration = 0;  ///< Of the sending, unless it loops.
    bool loop = false;
    float delay = 0;
    bool prewarm = false;  ///< A loop begins as if it had been running for a while.

    Vec2 area{0, 0};  ///< The size of the box in which particles are born.
    Spread lifetime{1};
    Spread speed;
    Spread direction{0, 360};  ///< In degrees; 90 is up.
    Vec2 gravity{0, 0};
    float drag = 0;  ///< The share of its speed that a particle loses in a second.

    Spread scale{1};
    float endScale = 1;  ///< Times its scale at birth.
    Spread angle;
    Spread spin;
    float fadeIn = 0;  ///< Shares of its life.
    float fadeOut = 0.4f;

    bool followsObject = false;  ///< Otherwise particles stay in the world where they were born.
    bool playOnEnable = true;
};

/// Small sprites that fly, turn and fade on plain time.
class ParticleSystem final : public Graphic {
public:
    explicit ParticleSystem(Emitter emitter);

    /// Starts sending from the beginning, unless it is sending already.
    void Play();

    /// Stops sending; the particles in the air live on.
    void Stop() { isEmitting = false; }
    void Clear() { particles.clear(); }

    /// Sending, or with particles still in the air.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float scale;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    void Draw(DrawList& list) override;
    void Advance(float seconds);
    void Emit();

    Emitter emitter;
    FrameClip pictures;
    std::vector<Particle> particles;
    bool isEmitting = false;
    float clock = 0;
    int emitted = 0;
};

}  // namespace hearthward
