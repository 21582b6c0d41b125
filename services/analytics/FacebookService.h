#pragma once
// The social network's app SDK: initialise it and report that the app was activated.
// An embedded implementation (EmbeddedFacebook) records the calls; another can take its
// place behind this interface (Backends::set<FacebookService>()).
#include <functional>
#include <memory>

namespace services {

class FacebookService {
public:
    virtual ~FacebookService() = default;

    virtual bool isInitialized() const = 0;
    // Initialises the SDK; onInitComplete runs from the main-thread queue once it is ready.
    virtual void init(std::function<void()> onInitComplete) = 0;
    virtual void activateApp() = 0;

    // The service set with Backends::set<FacebookService>(), else the embedded one.
    static std::shared_ptr<FacebookService> current();
};

} // namespace services
