#pragma once
// The Lab's pictures of the games: a sprite of a label (game covers, info covers, small
// icons), found by its game id, put into an image once it has loaded.
#include <string>

#include "engine/ui/Image.h"

class LabSprites {
public:
    // Loads the label and sets the image, when it still exists then, to the sprite named
    // name; a name the label lacks is logged and leaves the image as it was.
    static void setFromLabel(const std::string& label, const std::string& name, engine::Image* image);
};
