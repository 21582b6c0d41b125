/*
 * Turns a tap into half of an answer: the number is copied into a free slot, the tile joins the
 * controller's selection, and its own number hides after a swell. A chosen tile is disabled, and
 * nothing in its own methods enables it again.
 */
#include "games/Math/Q14_Tile.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "games/Math/Q14_GameManager.h"
#include "games/Math/Q14_UIManager.h"

using namespace engine;

const std::string& Q14_Tile::number() const {
    // Static, so the returned reference stays valid when there is no label.
    static const std::string none;
    Text* t = txtTileNumber.get();
    return t ? t->text() : none;
}

void Q14_Tile::setNumber(const std::string& text) {
    if (Text* t = txtTileNumber.get()) t->setText(text);
}

void Q14_Tile::showNumber(bool shown) {
    if (Text* t = txtTileNumber.get()) t->gameObject()->setActive(shown);
}

bool Q14_Tile::numberShown() const {
    Text* t = txtTileNumber.get();
    return t && t->gameObject()->activeSelf();
}

void Q14_Tile::finishAnimation() {
    if (_sequence.isActive()) _sequence.complete(true);
}

void Q14_Tile::ChooseNumber() {
    Q14_GameManager* gm = _gameManager.get();
    Q14_UIManager* ui = _uiManager.get();
    Text* label = txtTileNumber.get();
    if (!gm || !ui || !label) return;
    if (!hasNumber() || !_isEnable) return;
    // Played before the slot check, so a tap while both slots are full is still heard.
    gm->PlayFxBySoundState(Q14::eQ14FxSoundStates::TAP, 2);
    Text* slot = ui->firstEmptySlot();
    if (!slot) return;
    // Disabled only once a slot is found; a tap without one leaves the tile usable.
    _isEnable = false;
    slot->setText(number());
    gm->selectedTiles.emplace_back(this);
    ui->animateSlot(slot);

    // The number swells in the result colour, comes back white and hides.
    finishAnimation();
    _sequence = Q14_UIManager::swell(label, kPopScale, ui->resultColor, Color::white(), kPopSeconds)
        .onComplete([this] { showNumber(false); })
        .bindTo(this);
}
