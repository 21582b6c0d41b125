#include "shell/ui/QShellArt.h"

#include <string_view>

#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLabels.h"
#include "shell/ui/QShellLayout.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

void QShellArt::registerGameLabels(const std::vector<GameModel>& catalogue) {
    std::vector<std::string> ids;
    for (const auto& g : catalogue)
        if (!g.gameId.empty()) ids.push_back(g.gameId);
    SpriteLabels::registerLabel(QUIManager::kGameCoversLabel, ids, [](const std::string& id) { return ProceduralArt::cover(id, 512, 320); });
    SpriteLabels::registerLabel(QUIManager::kGameInfoCoversLabel, ids, [](const std::string& id) { return ProceduralArt::cover(id, 768, 432); });
    SpriteLabels::registerLabel(QUIManager::kGameSmallIconsLabel, ids, [](const std::string& id) { return ProceduralArt::icon(id, 128); });
}

std::array<SpritePtr, 2> QShellArt::tabIcons(eTabMenu tab) {
    static constexpr std::array<const char*, 5> kIcons{"home", "play", "heart", "star", "gear"};
    const char* name = kIcons[static_cast<size_t>(tab) % kIcons.size()];
    return {SpriteFactory::icon(name, 96, QShellPalette::faint), SpriteFactory::icon(name, 96, QShellPalette::primary)};
}

std::vector<SpritePtr> QShellArt::tagIcons() {
    std::vector<SpritePtr> icons;
    for (const auto& [value, name] : EnumNames<eGameSubCategory>::entries) {
        const size_t i = static_cast<size_t>(value);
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
