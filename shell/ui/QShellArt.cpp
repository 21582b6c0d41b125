/*
 * Makes the shell's sprites from names and palette colours. The game pictures are registered under
 * labels as functions of the game id, while the other methods build their sprites and return them
 * directly. Lists indexed by an enum value or a workout id grow to the highest one found, so that
 * index and sprite match even across gaps.
 */
#include "shell/ui/QShellArt.h"

#include <string_view>

#include "engine/render/Painter.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLabels.h"
#include "shell/ui/QShellLayout.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

void QShellArt::registerGameLabels(const std::vector<GameModel>& catalogue) {
    std::vector<std::string> ids;
    // An entry without an id is left out, since the id names the sprite in all three labels.
    for (const auto& g : catalogue)
        if (!g.gameId.empty()) ids.push_back(g.gameId);
    SpriteLabels::registerLabel(QUIManager::kGameCoversLabel, ids, [](const std::string& id) { return ProceduralArt::cover(id, 512, 320); });
    SpriteLabels::registerLabel(QUIManager::kGameInfoCoversLabel, ids, [](const std::string& id) { return ProceduralArt::cover(id, 768, 432); });
    SpriteLabels::registerLabel(QUIManager::kGameSmallIconsLabel, ids, [](const std::string& id) { return ProceduralArt::icon(id, 128); });
}

std::array<SpritePtr, 2> QShellArt::tabIcons(eTabMenu tab) {
    static constexpr std::array<const char*, 5> kIcons{"home", "play", "heart", "star", "gear"};
    // The modulo keeps the index within the five names: a value of 5 would give "home" again.
    const char* name = kIcons[static_cast<size_t>(tab) % kIcons.size()];
    return {SpriteFactory::icon(name, 96, QShellPalette::faint), SpriteFactory::icon(name, 96, QShellPalette::primary)};
}

std::vector<SpritePtr> QShellArt::tagIcons() {
    std::vector<SpritePtr> icons;
    for (const auto& [value, name] : EnumNames<eGameSubCategory>::entries) {
        const size_t i = static_cast<size_t>(value);
        // Values may come in any order: a 6 arriving when the list holds 3 grows it to 7, and the
        // slots between stay empty unless their own values come.
        if (icons.size() <= i) icons.resize(i + 1);
        icons[i] = ProceduralArt::icon(std::string(name), 96);
    }
    return icons;
}

std::array<SpritePtr, 2> QShellArt::enjoyedSprites() {
    return {SpriteFactory::icon("heart", 96, QShellPalette::faint), SpriteFactory::icon("heart", 96, QShellPalette::danger)};
}

std::vector<QShellArt::Page> QShellArt::howToPlayPages() {
    return {
        {SpriteFactory::icon("play", 192, QShellPalette::primary), "Watch the video: it shows how a round is played."},
        {SpriteFactory::icon("star", 192, QShellPalette::secondary),
         "Answer fast and right. The game gets harder as you get better, and easier when you miss."},
        {SpriteFactory::icon("check", 192, QShellPalette::success), "Your score and your best results are kept after every play."},
    };
}

namespace {

// The key of each workoutID: the workout's name, or "Workout <id>" for an id without one.
std::vector<std::string> workoutKeys(const std::vector<WorkoutModel>& workouts) {
    // Ids 0 (named "Focus") and 2 (no name) give "Focus", "Workout 1", "Workout 2"; the last loop
    // fills the gap at 1.
    std::vector<std::string> keys;
    for (const auto& w : workouts) {
        // A negative id has no slot and would turn into a huge index in the cast below.
        if (w.workoutID < 0) continue;
        const size_t i = static_cast<size_t>(w.workoutID);
        if (keys.size() <= i) keys.resize(i + 1);
        // The first workout with an id decides its key; a later duplicate changes nothing.
        if (keys[i].empty()) keys[i] = w.name.empty() ? "Workout " + std::to_string(i) : w.name;
    }
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].empty()) keys[i] = "Workout " + std::to_string(i);
    return keys;
}

} // namespace

std::vector<SpritePtr> QShellArt::workoutPictures(const std::vector<WorkoutModel>& workouts) {
    std::vector<SpritePtr> out;
    for (const auto& key : workoutKeys(workouts)) out.push_back(ProceduralArt::cover(key, 512, 320));
    return out;
}

std::vector<SpritePtr> QShellArt::workoutLogos(const std::vector<WorkoutModel>& workouts) {
    std::vector<SpritePtr> out;
    for (const auto& key : workoutKeys(workouts)) out.push_back(ProceduralArt::badge(key, 256));
    return out;
}

std::array<SpritePtr, 2> QShellArt::lastPlayedStatusIcons() {
    constexpr int n = 96;
    const float c = n / 2.0f;
    auto within = std::make_shared<Texture>(n, n);
    {
        Painter p(*within);
        // The disc's radius is 48 - 2 = 46, which leaves a 2 pixel margin. The tick's two strokes
        // meet at (42.24, 65.28).
        p.circle({c, c}, c - 2, QShellPalette::success);
        p.line({n * 0.28f, n * 0.52f}, {n * 0.44f, n * 0.68f}, 9, QShellPalette::white);
        p.line({n * 0.44f, n * 0.68f}, {n * 0.74f, n * 0.34f}, 9, QShellPalette::white);
    }
    auto overdue = std::make_shared<Texture>(n, n);
    {
        Painter p(*overdue);
        p.circle({c, c}, c - 2, QShellPalette::secondary);
        // The clock face is a ring of radius 48 - 16 = 32. Its hands run 19.2 and 17.28 pixels
        // from the centre, so they end inside it.
        p.ring({c, c}, c - 16, 7, QShellPalette::white);
        p.line({c, c}, {c, n * 0.3f}, 7, QShellPalette::white);
        p.line({c, c}, {n * 0.68f, c}, 7, QShellPalette::white);
    }
    return {Sprite::create(within, "LastPlayedWithin"), Sprite::create(overdue, "LastPlayedOverdue")};
}
