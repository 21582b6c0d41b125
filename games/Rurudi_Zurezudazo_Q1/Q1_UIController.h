#pragma once
// Marks Q1's interface canvas (it has no behaviour of its own).
#include "engine/core/Component.h"

class Q1_UIController : public engine::Component {};
