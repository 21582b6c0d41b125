#pragma once
// QFacebookManager (registry field QFacebookM): starts the social network's SDK at start
// and reports the app as activated, at once when the SDK is ready, else once it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class QFacebookManager : public engine::Component {
public:
    static inline engine::Ref<QFacebookManager> inst;

    void awake() override;
    void start() override;

    // The tab switch calls it; it sends nothing.
    void LogFacebookEvent();
};
