#pragma once
// Q1's pictures, drawn from shapes and painted once (100 pixels to the world unit unless a
// function says otherwise): the harbour seen from above, its ships (bow towards +x), decoy
// boats, need icons, the service bar, the buttons' faces and the clouds.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Q1_Art {

// Cargo ships, 4.4 x 1.8 units, in a few hull colours.
std::vector<engine::SpritePtr> shipSprites();
// Decoy boats: sailing boats and speedboats, 2.6 x 1.1 units.
std::vector<engine::SpritePtr> decoySprites();
// The need icons by need id (9 entries; 6 wrench, 7 battery, 8 oil drop, the others none),
// 1.1 units.
std::vector<engine::SpritePtr> needIcons();
// A wooden pontoon lying along y, 1.8 x 6.4 units, with bollards.
engine::SpritePtr pontoon();
// A crane's arm along +x from its base (pivot at the base), 3 units, and its turntable.
engine::SpritePtr craneArm();
engine::SpritePtr craneBase();
// The sea's ripples: a tile of light wave strokes (transparent between them).
engine::SpritePtr ripples();
// A soft cloud, 8 x 4 units.
engine::SpritePtr cloud();
// The service bar's fill (pivot at its bottom; white, tinted) and its frame.
engine::SpritePtr barFill();
engine::SpritePtr barFrame();
// The round bubble behind a need icon.
engine::SpritePtr iconBubble();
// The selection: a glowing outline round a ship.
engine::SpritePtr selectionOutline();
// Button faces, 3.4 units: a plain disc with a rim (tinted), the left or right half of a disc
// (the mix button's two colours), and the switch's arrows.
engine::SpritePtr buttonDisc();
engine::SpritePtr buttonRim();
engine::SpritePtr halfDisc(bool right);
engine::SpritePtr switchArrows();
// A little moving ring drawn round the icon while a service runs.
engine::SpritePtr serviceRing();

} // namespace Q1_Art
