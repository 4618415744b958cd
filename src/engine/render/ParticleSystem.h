#pragma once

#include <span>
#include <vector>

#include "engine/render/ParticleStyle.h"
#include "engine/scene/Component.h"

namespace engine {

/// Emits flat pictures that move, change and fade. It plays from the start each time it is switched on, and its
/// particles go when it is switched off.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vec3 position;  ///< In the world or in the emitter's space, as the style says.
        Vec3 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float age;
        float lifetime;
    };

    float duration = 1;  ///< Seconds of emission, and of one round when it loops.
    bool loop = false;
    float startDelay = 0;
    bool isEmissionEnabled = true;
    float emissionRate = 0;  ///< Particles a second.
    int burst = 0;           ///< Particles at the start of each round.
    ParticleStyle style;

    void Describe(Fields& fields) override;

    /// The longest that a particle lives.
    float StartLifetime() const { return style.lifetime.high; }
    /// It, or a system on a descendant, has particles or is still to emit some.
    bool IsPlaying() const;

    std::span<const Particle> Particles() const { return particles; }

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    bool IsEmitting() const;
    void Move(float seconds);
    void Emit(int count);

    std::vector<Particle> particles;
    float time = 0;  ///< Since the end of the start delay.
    float nextBurst = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has not yet emitted.
};

}  // namespace engine
