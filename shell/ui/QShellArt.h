#pragma once
// The shell's pictures, all drawn in code: the games' covers, info covers and small icons
// (sprite labels named by game id), the tag icons of the sub-categories, the tab icons, the
// enjoyed toggle's two sprites, the how-to-play pages, the workouts' pictures and logos and
// the two last-played status pictures.
#include <array>
#include <string>
#include <vector>

#include "core/models/GameModel.h"
#include "core/models/WorkoutModel.h"
#include "core/models/eGameSubCategory.h"
#include "core/models/eTabMenu.h"
#include "engine/render/Sprite.h"

class QShellArt {
public:
    // Registers "GameCovers", "GameInfoCovers" and "GameSmallIcons" with a sprite for
    // every game of the catalogue.
    static void registerGameLabels(const std::vector<GameModel>& catalogue);

    // Element 0 unselected, element 1 selected.
    static std::array<engine::SpritePtr, 2> tabIcons(eTabMenu tab);
    // Indexed by eGameSubCategory value.
    static std::vector<engine::SpritePtr> tagIcons();
    // Element 0 not enjoyed, element 1 enjoyed.
    static std::array<engine::SpritePtr, 2> enjoyedSprites();

    // The workouts' card pictures and logos, indexed by workoutID, each drawn from the
    // workout's name (an id without a workout gets a picture of its number).
    static std::vector<engine::SpritePtr> workoutPictures(const std::vector<WorkoutModel>& workouts);
    static std::vector<engine::SpritePtr> workoutLogos(const std::vector<WorkoutModel>& workouts);
    // 0: played within the repeat interval (a tick); 1: the interval has passed (a clock).
    static std::array<engine::SpritePtr, 2> lastPlayedStatusIcons();

    // The how-to-play pages shared by every game: a picture and a caption each.
    struct Page {
        engine::SpritePtr picture;
        std::string caption;
    };
    static std::vector<Page> howToPlayPages();
};
