#pragma once
// Registers the app's scenes (boot, loading, "Main", games) and opens the first one.
#include <string>

namespace quorvel::app {

void registerScenes(const std::string& devSceneAddress);
// Opens the boot scene (build index 0).
void openFirstScene(const std::string& devSceneAddress);
bool saveScreenshot(const std::string& file);

} // namespace quorvel::app
