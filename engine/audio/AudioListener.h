#pragma once
// The listener's volume: app-wide, scaling every source; 0 silences everything (the app's
// sound switch), including sounds already playing. Back to 1 when the engine resets.
namespace engine {

class AudioListener {
public:
    static float volume();
    static void setVolume(float v);  // clamped to [0, 1]
};

} // namespace engine
