/*
 * Gives both steps empty bodies, so calling them changes no state.
 */
#include "cloud/services/iOSAppTrackingManager.h"

void iOSAppTrackingManager::start() {}

void iOSAppTrackingManager::checkAppTrackingStatusIOS() {}
