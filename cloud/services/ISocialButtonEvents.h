#pragma once
// The analytics call the settings view's link buttons make after opening their address.
// QEventManager implements it and registers itself when it wakes
// (Seam<ISocialButtonEvents>::set(this, this)); until then, and in tests, the calls go to
// the InMemory stand-in, which records them.
#include <vector>

#include "core/models/AnalyticsEnums.h"
#include "core/seams/Seam.h"

class ISocialButtonEvents {
public:
    class InMemory;
    virtual ~ISocialButtonEvents() = default;
    virtual void FireSocialButtonEvent(eFirebaseEventSocialButtonType type) = 0;
};

class ISocialButtonEvents::InMemory : public ISocialButtonEvents {
public:
    void FireSocialButtonEvent(eFirebaseEventSocialButtonType type) override { fired.push_back(type); }
    std::vector<eFirebaseEventSocialButtonType> fired;
};
