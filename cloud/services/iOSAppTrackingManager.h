#pragma once
// The app-tracking permission step of phones that ask for one. This build asks nothing:
// its start step and the status check do nothing.
#include "engine/core/Component.h"

class iOSAppTrackingManager : public engine::Component {
public:
    void start() override;
    void checkAppTrackingStatusIOS();
};
