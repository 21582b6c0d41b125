#pragma once
// Registers the app's scenes (boot, loading, "Main", games) and opens the first one.
#include <string>
#include <vector>

namespace quorvel::app {

// The app's own scenes (boot, "Main", loading), which the developer launcher does not open.
std::vector<std::string> appSceneAddresses();

struct SceneOptions {
    std::string scene;  // --scene: the developer launcher opens this address
    std::string open;   // --open: a view of the shell to open
};

void registerScenes(const SceneOptions& options);
// Opens the boot scene (build index 0).
void openFirstScene();
bool saveScreenshot(const std::string& file);

} // namespace quorvel::app
