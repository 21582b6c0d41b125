#pragma once
// The social network's SDK on this device: initialisation completes on the next pump of
// the main-thread queue; activations are counted. Nothing leaves the device.
#include <functional>
#include <memory>

#include "services/analytics/FacebookService.h"

namespace services {

class EmbeddedFacebook : public FacebookService {
public:
    bool isInitialized() const override { return initialized_; }
    void init(std::function<void()> onInitComplete) override;
    void activateApp() override;

    int activations() const { return activations_; }
    int initCalls() const { return initCalls_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
    int initCalls_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
