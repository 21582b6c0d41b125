#pragma once
// A video clip. The app ships no video files: a clip is an address with a declared length
// (data/videos.json, {"address": seconds}, or declare() in code), played on the engine
// clock and drawn as a poster frame in place of its pictures, so that everything timed
// against a clip's length happens exactly when it would.
#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace engine {

class VideoClip {
public:
    VideoClip(std::string address, double lengthSeconds);

    const std::string& address() const { return address_; }
    const std::string& name() const { return address_; }
    double length() const { return length_; }
    static constexpr double kFrameRate = 30;
    long long frameCount() const { return static_cast<long long>(length_ * kFrameRate + 0.5); }

    // The clip at an address, or nullptr when none is declared.
    static std::shared_ptr<VideoClip> find(const std::string& address);
    // The same as an asynchronous load: completes from the main-thread queue, and fails
    // (with a log line) when no clip is declared at the address.
    static Task<std::shared_ptr<VideoClip>> load(const std::string& address);
    // Declares (or redeclares) a clip in code; forgotten when the engine resets.
    static std::shared_ptr<VideoClip> declare(const std::string& address, double lengthSeconds);
    // Forgets the declared clips and the data file's table (read again on next use).
    static void clearCache();

private:
    std::string address_;
    double length_;
};

} // namespace engine
