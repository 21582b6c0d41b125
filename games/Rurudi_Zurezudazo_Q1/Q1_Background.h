#pragma once
// Marks the harbour's background object of Q1's scene (it has no behaviour of its own).
#include "engine/core/Component.h"

class Q1_Background : public engine::Component {};
