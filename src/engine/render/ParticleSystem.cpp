/*
 * Runs one emitter's particles from frame to frame. Enabling it resets the clock and reserves
 * room. Each late frame moves and ages the existing particles, drops those whose life is over, and
 * only then emits the burst and what the rate has earned, so a new particle keeps its starting
 * place until the next frame. `time`, `nextBurst` and `owed` carry the emission between frames.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int MaxParticles = 1000;

/// Not the game's source: how many sparks fly must not change what happens.
RandomSource sparkle;

struct Start {
    Vec3 position;
    Vec3 direction;
};

Start DrawStart(const ParticleStyle& style) {
    Vec3 direction = sparkle.OnUnitSphere();
    switch (style.shape) {
        case EmitterShape::Sphere: break;
        case EmitterShape::Dome: direction.y = std::abs(direction.y); break;
        case EmitterShape::Ring: direction = Normalized(Flat(direction)); break;
        case EmitterShape::Cone:
            // The square root spreads directions evenly over the cone's opening instead of
            // crowding its middle. With an angle of 40, a draw of 0.25 tilts by 20 degrees, so a
            // quarter of the draws fall within half the angle.
            direction = AngleAxis(sparkle.Float(0, 360), Forward) *
                        (AngleAxis(style.angle * std::sqrt(sparkle.Float(0, 1)), Up) * Forward);
            break;
        case EmitterShape::Box:
            return {style.box * (Vec3{sparkle.Float(0, 1), sparkle.Float(0, 1), sparkle.Float(0, 1)} - 0.5f), Up};
    }
    return {direction * style.radius.Draw(sparkle), direction};
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields("duration", duration)("loop", loop)("startDelay", startDelay)("isEmissionEnabled", isEmissionEnabled);
    fields("emissionRate", emissionRate)("burst", burst);
    style.Describe(fields);
    // OnEnable divides by `duration` and OnLateFrame takes a remainder by it, so it must stay
    // above 0.
    fields.Check(duration >= 0.01f, "duration is at least 0.01");
    fields.Check(burst >= 0 && burst <= MaxParticles && emissionRate >= 0 && emissionRate <= MaxParticles,
                 "burst and emissionRate run from 0 to 1000");
}

bool ParticleSystem::IsPlaying() const {
    return Object().FindFirst([](SceneObject& object) {
        const auto* system = object.Get<ParticleSystem>();
        return system && system->IsLive() && (system->IsEmitting() || !system->particles.empty());
    });
}

bool ParticleSystem::IsEmitting() const {
    // With a rate, emission lasts until `duration`; with a burst alone, it ends once OnLateFrame
    // moves `nextBurst` off 0. A system still in its start delay therefore counts as emitting.
    const bool hasMore = emissionRate > 0 ? time < duration : nextBurst == 0;
    return isEmissionEnabled && (loop || hasMore);
}

void ParticleSystem::OnEnable() {
    time = -startDelay;
    nextBurst = 0;
    owed = 0;
    // Rounds whose bursts can be alive together: a lifetime of 2.5 and a duration of 1 give 3 + 1
    // = 4.
    const float rounds = loop ? std::ceil(StartLifetime() / duration) + 1 : 1;
    const float mostAtOnce = burst * rounds + emissionRate * (StartLifetime() + Clock::LongestFrame) + 1;
    particles.reserve(static_cast<std::size_t>(std::min<float>(mostAtOnce, MaxParticles)));
}

void ParticleSystem::OnDisable() { particles.clear(); }

void ParticleSystem::OnLateFrame() {
    const float before = time;
    time += Clock::Delta();
    Move(Clock::Delta());
    if (time < 0 || !isEmissionEnabled) return;

    // `nextBurst` is 0 only until the first burst, which is how a system that does not loop bursts
    // just once.
    if (time >= nextBurst && (loop || nextBurst == 0)) {
        Emit(burst);
        nextBurst = duration;
    }
    // Time within the start delay earns nothing, nor does time past `duration` without a loop. A
    // rate of 10 over 0.25 seconds owes 2.5: 2 are emitted and 0.5 waits for the next frame.
    owed += emissionRate * std::max(0.0f, (loop ? time : std::min(time, duration)) - std::max(before, 0.0f));
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    // This comes last because the burst and the rate need the time before it wraps. With a
    // duration of 1, 1.05 becomes 0.05.
    if (loop) time = std::fmod(time, duration);
}

void ParticleSystem::Move(float seconds) {
    if (particles.empty()) return;
    // The exponential makes two half steps slow a particle as much as one whole step.
    const float slowing = std::exp(-style.drag * seconds);
    const Quat orbit = AngleAxis(style.orbit * seconds, Up);
    const Vec3 pivot = style.isInWorld ? Object().Position() : Zero;
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * slowing + Down * (style.gravity * seconds);
        if (style.orbit != 0) {
            particle.velocity = orbit * particle.velocity;
            particle.position = pivot + orbit * (particle.position - pivot);
        }
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count) {
    // At 1000 particles the rest of `count` is dropped, not put off.
    for (; count > 0 && particles.size() < MaxParticles; --count) {
        const Start start = DrawStart(style);
        Particle particle{.position = start.position,
                          .velocity = start.direction * style.speed.Draw(sparkle) + style.drift,
                          .color = style.colors[sparkle.Int(0, static_cast<int>(style.colors.size()))],
                          .size = style.size.Draw(sparkle),
                          .rotation = style.rotation.Draw(sparkle),
                          .spin = style.spin.Draw(sparkle),
                          .age = 0,
                          .lifetime = style.lifetime.Draw(sparkle)};
        // World particles take the emitter's pose once, at birth; the others stay in its space.
        if (style.isInWorld) {
            const Pose emitter = Object().BlendedPose();
            particle.position = emitter.ToWorld(particle.position);
            particle.velocity = emitter.rotation * (emitter.scale * particle.velocity);
        }
        particles.push_back(particle);
    }
}

}  // namespace engine
