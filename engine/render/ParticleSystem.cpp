/*
 * Simulates short-lived particles on the CPU and draws them. play() rewinds the clock, update()
 * turns elapsed time into emit() calls and then ages and moves the particles, and draw() makes one
 * camera-facing quad per particle. Positions are stored in world space or relative to the object,
 * depending on worldSpace, so emission, bounds and drawing must agree on that flag.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"

namespace engine {

void ParticleSystem::awake() {
    rng_ = Rng(seed);
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    // Resuming from a pause keeps the clock, the burst cursor and the random sequence where they
    // were.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    // A fresh start mixes the frame number into the seed, so runs begun on different frames
    // differ; a restart while still playing carries on with the current random sequence.
    if (!playing_) rng_ = Rng(seed + static_cast<uint64_t>(Time::frameCount));
    playing_ = true;
    t_ = 0;
    rateAcc_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    paused_ = false;
    if (clearParticles) parts_.clear();
}

void ParticleSystem::emit(int count) {
    Vec3 origin = transform()->position();
    Quat rot = transform()->rotation();
    // Stops quietly at the limit: a burst of 50 with 990 alive and maxParticles at 1000 adds 10.
    for (int i = 0; i < count && static_cast<int>(parts_.size()) < maxParticles; ++i) {
        Vec3 dir;
        if (coneAngle >= 180) {
            // A uniform z with a uniform angle spreads directions evenly over the sphere; max()
            // keeps rounding from handing sqrt a negative number.
            float z = rng_.range(-1.0f, 1.0f), a = rng_.range(0.0f, 2 * kPi);
            float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
        } else {
            // A height between cos(coneAngle) and 1 spreads directions evenly over the cap around
            // local up, so coneAngle is a half angle: 90 gives a hemisphere.
            float ca = std::cos(coneAngle * kDeg2Rad);
            float y = rng_.range(ca, 1.0f), a = rng_.range(0.0f, 2 * kPi);
            float r = std::sqrt(std::max(0.0f, 1 - y * y));
            dir = rot * Vec3{r * std::cos(a), y, r * std::sin(a)};
        }
        Particle p;
        p.pos = worldSpace ? origin : Vec3{};
        p.vel = dir * rng_.range(startSpeedMin, startSpeedMax);
        p.age = 0;
        // Kept above zero because draw() divides age by life.
        p.life = std::max(startLifetime, 1e-3f);
        p.size = rng_.range(startSizeMin, startSizeMax);
        parts_.push_back(p);
    }
}

void ParticleSystem::update() {
    if (paused_) return;
    float dt = Time::deltaTime;
    if (playing_) {
        float prev = t_;
        t_ += dt;
        // The loop stops at the first burst still in the future, so bursts has to be sorted by
        // time; an earlier time placed after a later one waits for it.
        for (; nextBurst_ < bursts.size(); ++nextBurst_) {
            if (bursts[nextBurst_].time > t_) break;
            if (bursts[nextBurst_].time >= prev || prev == 0) emit(bursts[nextBurst_].count);
        }
        // The fraction is carried over: 30 per second at 1/60 s adds 0.5 per update, so a particle
        // leaves every second update.
        rateAcc_ += rateOverTime * dt;
        int n = static_cast<int>(rateAcc_);
        rateAcc_ -= static_cast<float>(n);
        if (n > 0) emit(n);
        if (t_ >= duration) {
            if (loop) {
                t_ = 0;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    Vec3 g{0, -9.81f * gravityModifier, 0};
    for (auto& p : parts_) {
        p.age += dt;
        p.vel += g * dt;
        p.pos += p.vel * dt;
    }
    parts_.erase(std::remove_if(parts_.begin(), parts_.end(), [](const Particle& p) { return p.age >= p.life; }), parts_.end());
}

bool ParticleSystem::worldBounds(Vec3& center, float& radius) const {
    if (parts_.empty()) return false;
    Vec3 base = worldSpace ? Vec3{} : transform()->position();
    Vec3 lo = parts_[0].pos, hi = lo;
    for (auto& p : parts_) {
        lo = {std::min(lo.x, p.pos.x), std::min(lo.y, p.pos.y), std::min(lo.z, p.pos.z)};
        hi = {std::max(hi.x, p.pos.x), std::max(hi.y, p.pos.y), std::max(hi.z, p.pos.z)};
    }
    center = base + (lo + hi) * 0.5f;
    // Half the box diagonal encloses the particle centres; startSizeMax adds room for quad
    // corners, which reach about 0.71 of the size from a centre.
    radius = (hi - lo).length() * 0.5f + startSizeMax;
    return true;
}

void ParticleSystem::draw(RenderContext& ctx, const Camera& cam) {
    if (!sprite) sprite = SpriteFactory::circle(32);
    const Texture* tex = sprite->texture().get();
    Vec3 right = cam.transform()->right(), up = cam.transform()->up();
    Vec3 base = worldSpace ? Vec3{} : transform()->position();
    Vec3 camPos = cam.transform()->position();
    Vec3 fwd = cam.transform()->forward();
    for (auto& p : parts_) {
        float f = clamp01(p.age / p.life);
        Color c = Color::lerp(startColor, endColor, f);
        c = {c.r * material.color.r, c.g * material.color.g, c.b * material.color.b, c.a * material.color.a};
        if (c.a <= 0) continue;
        uint32_t col = packColor(c);
        Vec3 ctr = base + p.pos;
        Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        Vec3 q[4] = {ctr - r - u, ctr - r + u, ctr + r + u, ctr + r - u};
        Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        uint32_t cols[4] = {col, col, col, col};
        // A key per particle lets each one sort by its own depth instead of the depth of the whole
        // system.
        ctx.setKey(sortingLayerID, sortingOrder, Vec3::dot(ctr - camPos, fwd));
        ctx.addWorldPolygon(tex, q, uv, cols, 4, material.blend);
    }
}

} // namespace engine
