/*
 * Gives tween tests a component with readable and writable properties, and a fixture that drives
 * it by frame number. A test makes a probe, starts a tween on a getter and setter pair, steps to a
 * frame and reads the property back. Frames are counted from `base_`, which SetUp records, so it
 * must run before toFrame.
 */
#pragma once
// A component with plain properties for tween tests, and a fixture that counts frames.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

namespace qtest {

class Probe : public engine::Component {
public:
    float value() const { return value_; }
    void setValue(float v) {
        value_ = v;
        ++writes;
    }
    int count() const { return count_; }
    void setCount(int c) { count_ = c; }
    engine::Color color() const { return color_; }
    void setColor(engine::Color c) { color_ = c; }
    engine::Vec2 pos2() const { return pos2_; }
    void setPos2(const engine::Vec2& p) { pos2_ = p; }
    std::string text() const { return text_; }
    void setText(const std::string& s) { text_ = s; }

    int writes = 0;

private:
    float value_ = 0;
    int count_ = 0;
    engine::Color color_{1, 1, 1, 1};
    engine::Vec2 pos2_{};
    std::string text_;
};

class TweenFixture : public EngineFixture {
protected:
    Probe* probe(const std::string& name = "probe") {
        return engine::GameObject::create(name)->addComponent<Probe>();
    }
    // No ease is set, so the tween runs out-quad unless the caller picks another.
    engine::Tween valueTween(Probe* p, float end, float d) {
        return engine::Tweens::to(p, &Probe::value, &Probe::setValue, end, d);
    }
    // Steps until `frames` frames have run since the test began (1/60 s each).
    void toFrame(int frames) {
        // `frames` is a total, not an increment: toFrame(45) after toFrame(30) steps 15, and an
        // earlier frame does nothing.
        int done = static_cast<int>(engine::Time::frameCount - base_);
        if (frames > done) step(frames - done);
    }
    void SetUp() override {
        EngineFixture::SetUp();
        base_ = engine::Time::frameCount;
    }
    int frame() const { return static_cast<int>(engine::Time::frameCount - base_); }

    long long base_ = 0;
};

} // namespace qtest
