#pragma once
// The headless runtime: no window, fixed 1/60 s frames, a seeded random stream, a
// temporary or given data folder. Every test runs on it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct HeadlessOptions {
    float frameTime = 1.0f / 60.0f;
    uint64_t seed = 12345;
    int screenWidth = 540;
    int screenHeight = 960;
    std::filesystem::path dataRoot;      // empty: $QUORVEL_DATA, else ./data
    std::filesystem::path writableRoot;  // empty: a fresh temporary folder
    bool inMemoryPrefs = false;
};

class HeadlessRuntime {
public:
    explicit HeadlessRuntime(HeadlessOptions o = {});
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;

    void step(int frames = 1);
    // Steps whole frames until at least s seconds of unscaled time have passed.
    void advance(double seconds);
    // Steps until pred is true or maxFrames pass; returns whether pred became true.
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 6000);
    const HeadlessOptions& options() const { return o_; }
    const std::filesystem::path& writableRoot() const { return o_.writableRoot; }

    static std::filesystem::path defaultDataRoot();

private:
    HeadlessOptions o_;
    bool ownsWritable_ = false;
};

} // namespace engine
