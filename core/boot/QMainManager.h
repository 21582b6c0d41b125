#pragma once
// Applies the app-wide run-time settings at start.
#include "engine/core/Component.h"

class QMainManager : public engine::Component {
public:
    static inline engine::Ref<QMainManager> inst;
    static constexpr int kTweenCapacity = 3500;
    static constexpr int kSequenceCapacity = 1500;

    void awake() override;
    void start() override;
};
