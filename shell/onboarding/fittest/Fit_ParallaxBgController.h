#pragma once
// The fit test's endless background: tiles of one height stacked upwards, moving down; a tile
// that has left the bottom goes back on top of the one after it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Fit_ParallaxBgController : public engine::Component {
public:
    float scrollSpeed = 1;
    std::vector<engine::Ref<engine::Transform>> parallaxImagesList;
    float bgHeight = 0;  // the first tile's height, taken at start

    void start() override;
    void update() override;
    void SetScrollSpeed(float speed) { scrollSpeed = speed; }
};
