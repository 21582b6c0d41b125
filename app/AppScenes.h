#pragma once
// Registers the app's scenes (boot, loading, "Main", games) and opens the first one.
#include <string>
#include <vector>

namespace quorvel::app {

// The app's own scenes (boot, "Main", loading), which the developer launcher does not open.
std::vector<std::string> appSceneAddresses();

void registerScenes(const std::string& devSceneAddress);
// Opens the boot scene (build index 0).
void openFirstScene(const std::string& devSceneAddress);
bool saveScreenshot(const std::string& file);

} // namespace quorvel::app
