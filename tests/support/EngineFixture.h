/*
 * Starts a headless engine for each test and destroys it afterwards, with log capture begun before
 * the engine exists and ended after it is gone, so that its startup and shutdown are captured too.
 */
#pragma once
// A GoogleTest fixture with a fresh headless runtime per test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/HeadlessRuntime.h"

namespace qtest {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEnabled(true);
        engine::Log::clearCapture();
        engine::Log::startCapture();
        rt = std::make_unique<engine::HeadlessRuntime>(options());
    }
    void TearDown() override {
        rt.reset();
        engine::Log::stopCapture();
    }
    // SetUp() calls this after construction, so a derived fixture's override takes effect.
    virtual engine::HeadlessOptions options() { return {}; }
    void step(int frames = 1) { rt->step(frames); }
    void advance(double s) { rt->advance(s); }
    bool logged(std::string_view t) const { return engine::Log::contains(t); }

    std::unique_ptr<engine::HeadlessRuntime> rt;
};

} // namespace qtest
