#pragma once
// The drawn pictures of the settings: the bells of the notification list's open buttons (a
// bell, and a bell with a dot while a message is unread) and the confirmation badge shown
// after a save.
#include <array>

#include "engine/render/Sprite.h"

class QSettingsArt {
public:
    // 0: every message read, 1: at least one unread. Drawn in their own colours.
    static std::array<engine::SpritePtr, 2> bellSprites();
    // A green disc with a white tick.
    static engine::SpritePtr confirmation();
};
