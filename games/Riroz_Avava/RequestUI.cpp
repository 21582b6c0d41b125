/*
 * Shows one request on its panel by colouring the swatch and switching the icon and the reversed
 * mark on or off, with icons taken from the GameManager's shared assets.
 */
#include "games/Riroz_Avava/RequestUI.h"

#include "engine/core/GameObject.h"
#include "games/Riroz_Avava/GameManager.h"

namespace Quorvel_RirozAvava {

using namespace engine;

void RequestUI::Set(const std::optional<RequestData>& request) {
    // Without a request the panel keeps what it showed last; hiding it is left to the caller.
    if (!request) return;
    if (Image* swatch = _colorSprite.get()) swatch->setColor(request->ColorData ? request->ColorData->Color : kNoColor);
    if (Image* icon = _alignmentSprite.get()) {
        const RequestAssetData* assets = GameManager::RequestAssetData();
        SpritePtr sprite = assets ? assets->GetAlignmentSprite(request->Alignment) : nullptr;
        if (sprite) icon->setSprite(sprite);
        icon->gameObject()->setActive(sprite != nullptr);
    }
    if (Image* reversed = _reverseSprite.get()) reversed->gameObject()->setActive(request->Reversed);
}

} // namespace Quorvel_RirozAvava
