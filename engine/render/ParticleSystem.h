#pragma once
// A small CPU particle emitter: bursts and a steady rate, each particle with a lifetime,
// speed (in a cone or a sphere), size and colour that fades to endColor, optional gravity.
// Drawn as camera-facing round sprites.
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    QV_CLONABLE(ParticleSystem)

    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 2.0f;
    float startSizeMin = 0.1f, startSizeMax = 0.2f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    float gravityModifier = 0;
    float rateOverTime = 0;  // particles per second while playing
    std::vector<ParticleBurst> bursts;
    float coneAngle = 180;   // 180 = every direction; else a cone around the object's up
    int maxParticles = 1000;
    bool worldSpace = true;
    uint64_t seed = 7;
    SpritePtr sprite;        // default: a soft circle

    void play();
    void stop(bool clearParticles = false);
    // Holds the system as it is: no emission, no ageing or motion, the live particles kept and
    // drawn. play() resumes where it paused; stop() ends the pause too.
    void pause() { paused_ = true; }
    bool isPaused() const { return paused_; }
    void clear() { parts_.clear(); }
    void emit(int count);
    bool isPlaying() const { return playing_; }
    // Not playing and no particle alive.
    bool isStopped() const { return !playing_ && parts_.empty(); }
    int particleCount() const { return static_cast<int>(parts_.size()); }
    float time() const { return t_; }

    void awake() override;
    void update() override;
    bool worldBounds(Vec3& center, float& radius) const override;
    void draw(RenderContext& ctx, const Camera& cam) override;

private:
    struct Particle {
        Vec3 pos, vel;
        float age, life, size;
    };
    std::vector<Particle> parts_;
    bool playing_ = false;
    bool paused_ = false;
    float t_ = 0, rateAcc_ = 0;
    size_t nextBurst_ = 0;
    Rng rng_{7};
};

} // namespace engine
