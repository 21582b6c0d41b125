/*
 * Defines the app-wide static settings and their start values, which any code can change at run
 * time.
 */
#include "engine/core/Application.h"

namespace engine {
int Application::targetFrameRate = -1;
int Application::vSyncCount = 1;
bool Application::screenNeverSleeps = false;
bool Application::quitRequested = false;
int Application::screenWidth = 540;
int Application::screenHeight = 960;
std::string Application::version = "1.0.0";
} // namespace engine
