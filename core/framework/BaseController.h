#pragma once
// The empty base of the view controllers (the game-over view, the how-to-play view, the
// tutorial controller).
#include "engine/core/Component.h"

class BaseController : public engine::Component {};
