/*
 * Connects the level's controllers with the game's counters, sounds and feedback. Load finds and
 * initialises the controllers, StartLevel subscribes to their events and switches play on, and
 * FinishLevel undoes both. In between, catches, drops and sunk pieces arrive as events and change
 * the player's level, the time, the combo and the water's tint. Two routines time the combo bonus
 * and the fish warning, and each clears its id when it runs to its end.
 */
#include "games/Garbage_Hunt/LevelBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineScheduler.h"
#include "games/Garbage_Hunt/GameManager.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

namespace {
// Stores the T found under root and reports success. On failure it logs the level's name followed
// by the given ending, so that text must start with a space.
template <class T>
bool find(GameObject* root, Ref<T>& into, const char* missing, const std::string& name) {
    into = root->getComponentInChildren<T>(true);
    if (into) return true;
    Log::error("Level \"" + name + "\"" + missing);
    return false;
}
} // namespace

bool LevelBehaviour::Load() {
    GameObject* root = gameObject();
    const std::string& name = root->name();
    if (!find(root, _boat, " is missing a BoatBehaviour object", name)) return false;
    if (!find(root, _fishController, " is missing a FishController object", name)) return false;
    if (!find(root, _garbageController, " is missing a GarbageController object", name)) return false;
    if (!find(root, _blurController, " is missing a BlurController object", name)) return false;
    if (!find(root, _soundController, " is missing a SoundController object", name)) return false;
    if (!find(root, _feedbackPanel, " is missing a ComboTextController object", name)) return false;
    // Reached only when all six parts were found, so no controller is initialised in a level that
    // cannot start.
    _boat->Initialize();
    _fishController->Initialize();
    _garbageController->Initialize();
    _blurController->ResetAmount();
    return true;
}

void LevelBehaviour::StartLevel() {
    // Starting twice would otherwise attach each handler twice and count every catch double.
    Unsubscribe();
    if (BoatBehaviour* b = _boat.get()) {
        _launched = b->FishHookLaunched.add(this, [this] { OnHookLaunched(); });
        _caught = b->ItemCaught.add(this, [this](const ItemList& l) { OnItemCaught(l); });
        _collected = b->ItemCollected.add(this, [this](const ItemList& l) { OnItemsCollected(l); });
    }
    if (GarbageController* g = _garbageController.get()) {
        _spawned = g->GarbageSpawned.add(this, [this] { OnGarbageSpawned(); });
        _sunk = g->GarbageSunk.add(this, [this] { OnGarbageSunk(); });
    }
    _subscribed = true;
    if (FishController* f = _fishController.get()) {
        f->gameObject()->setActive(true);
        f->Spawning = true;
    }
    if (GarbageController* g = _garbageController.get()) g->Spawning = true;
    if (BoatBehaviour* b = _boat.get()) b->Active = true;
    if (FeedbackPanel* p = _feedbackPanel.get()) p->Disable();
    if (SoundController* s = _soundController.get()) s->PlaySound(SoundType::Ambient);
}

void LevelBehaviour::Unsubscribe() {
    // The flag makes repeated calls harmless, as when FinishLevel is followed by onDestroy.
    if (!_subscribed) return;
    _subscribed = false;
    if (BoatBehaviour* b = _boat.get()) {
        b->FishHookLaunched.remove(_launched);
        b->ItemCaught.remove(_caught);
        b->ItemCollected.remove(_collected);
    }
    if (GarbageController* g = _garbageController.get()) {
        g->GarbageSpawned.remove(_spawned);
        g->GarbageSunk.remove(_sunk);
    }
}

void LevelBehaviour::FinishLevel() {
    // Done before the controllers clean up, so events raised during that no longer change counters
    // or levels.
    Unsubscribe();
    if (GarbageController* g = _garbageController.get()) g->OnFinish();
    if (FishController* f = _fishController.get()) f->OnFinish();
    if (BoatBehaviour* b = _boat.get()) b->OnFinish();
    if (SoundController* s = _soundController.get()) s->StopAllSounds();
}

void LevelBehaviour::onDestroy() { Unsubscribe(); }

void LevelBehaviour::UpdateBlur() {
    GarbageController* g = _garbageController.get();
    if (!g) return;
    // Only dropped pieces count, static ones do not: 5 in the water give 0.25, and 20 give 1.
    const float p = static_cast<float>(g->GarbageCount()) / static_cast<float>(GarbageController::MaxGarbage);
    if (BlurController* b = _blurController.get()) b->SetAmount(p);
    if (GameManager* m = GameManager::Instance.get()) m->SetBlurAmount(p);
}

void LevelBehaviour::OnHookLaunched() {
    if (SoundController* s = _soundController.get()) {
        s->PlaySound(SoundType::HookStart);
        s->PlaySound(SoundType::HookDuring);
    }
}

// A stored id is not enough, because the routine may have been stopped elsewhere; the scheduler
// decides.
bool LevelBehaviour::comboRunning() const { return _comboRoutine && RoutineScheduler::isRunning(_comboRoutine); }
bool LevelBehaviour::fishPanelRunning() const { return _fishPanelRoutine && RoutineScheduler::isRunning(_fishPanelRoutine); }

void LevelBehaviour::OnItemCaught(const ItemList& items) {
    if (items.empty()) return;
    SoundController* s = _soundController.get();
    // The first item's type decides the reaction to the whole list.
    if (dynamic_cast<Fish*>(items.front().get())) {
        if (s) s->PlaySound(SoundType::FishCaught);
        if (_comboRoutine) {
            stopRoutine(_comboRoutine);
            _comboRoutine = 0;
        }
        // The stopped combo routine never reaches its own call to end the bonus, so it is ended
        // here.
        if (BoatBehaviour* b = _boat.get()) b->DisableComboBonus();
        if (_fishPanelRoutine) stopRoutine(_fishPanelRoutine);
        _fishPanelRoutine = startRoutine(FishPanelRoutine());
    } else if (s) {
        s->PlaySound(SoundType::GarbageCaught);
    }
}

// Settles everything the hook brought up. Fish cost a level and do not count towards the combo,
// while every second garbage piece gains one. Starting from a counter of 0, three pieces give
// combo 3, one level gained and a counter of 1 that carries over to the next haul.
void LevelBehaviour::OnItemsCollected(const ItemList& items) {
    GameManager* m = GameManager::Instance.get();
    int combo = 0;
    for (const auto& ref : items) {
        CatchableItem* item = ref.get();
        if (!item) continue;
        if (auto* fish = dynamic_cast<Fish*>(item)) {
            if (m) {
                m->IncrementFishCount();
                m->LosePlayerLevel();
            }
            fish->ResetFish();
            continue;
        }
        auto* g = dynamic_cast<Garbage*>(item);
        if (!g) continue;
        ++combo;
        if (m) m->IncrementGarbageCount();
        ++_currentCaughtGarbageCount;
        if (g->StaticGarbage() && m) {
            m->IncrementStaticGarbageCount();
            m->AddTime(GarbageHuntRules::StaticTimeBonus);
        }
        if (_currentCaughtGarbageCount >= 2) {
            _currentCaughtGarbageCount = 0;
            if (m) m->GainPlayerLevel();
        }
        // The piece is moved far away instead of destroyed. Static ones are put back by
        // GarbageController::Initialize.
        g->transform()->setPosition({-100, -100, -100});
        if (!g->StaticGarbage())
            if (GarbageController* c = _garbageController.get()) c->RemoveGarbage(g);
    }
    if (SoundController* s = _soundController.get()) {
        s->StopSound(SoundType::HookDuring);
        // Must follow the loop, which has shortened the list: with 8 dropped pieces in the water
        // and 2 of them collected, the amount falls from 0.4 to 0.3.
        UpdateBlur();
        s->PlayComboSound(combo);
    } else {
        UpdateBlur();
    }
    if (combo >= 2) {
        if (_comboRoutine) {
            stopRoutine(_comboRoutine);
            _comboRoutine = 0;
            // A new combo replaces the old one. Since the stopped routine cannot finish, its bonus
            // and text are cleared here before the next one sets its own.
            if (BoatBehaviour* b = _boat.get()) b->DisableComboBonus();
            if (FeedbackPanel* p = _feedbackPanel.get()) p->Disable();
        }
        if (_fishPanelRoutine) {
            stopRoutine(_fishPanelRoutine);
            _fishPanelRoutine = 0;
        }
        _comboRoutine = startRoutine(ComboRoutine(combo));
    }
}

// Shows the combo text for the panel's duration, then keeps the bonus for the rest of its time.
// Without panel and manager that is 1.5 seconds and then 3.5, 5 in total.
Routine LevelBehaviour::ComboRoutine(int combo) {
    if (BoatBehaviour* b = _boat.get()) b->EnableComboBonus(combo);
    FeedbackPanel* p = _feedbackPanel.get();
    if (p) p->DisplayCombo(combo);
    const float shown = p ? p->Duration() : 1.5f;
    auto first = seconds(shown);
    co_await first;
    // Fetched again after the wait, because the panel may have gone in the meantime.
    if (FeedbackPanel* after = _feedbackPanel.get()) after->Disable();
    GameManager* m = GameManager::Instance.get();
    auto rest = seconds((m ? m->ComboBonusDuration() : 5.0f) - shown);
    co_await rest;
    if (BoatBehaviour* b = _boat.get()) b->DisableComboBonus();
    // A cleared id tells later catches that there is no combo left to stop.
    _comboRoutine = 0;
}

Routine LevelBehaviour::FishPanelRoutine() {
    FeedbackPanel* p = _feedbackPanel.get();
    if (p) p->DisplayFishPanel();
    auto wait = seconds(p ? p->Duration() : 1.5f);
    co_await wait;
    if (FeedbackPanel* after = _feedbackPanel.get()) after->Disable();
    _fishPanelRoutine = 0;
}

void LevelBehaviour::OnGarbageSpawned() {
    // The total grows with each drop, on top of the static pieces counted at the start.
    if (GameManager* m = GameManager::Instance.get()) m->IncrementTotalGarbageCount();
    UpdateBlur();
}

void LevelBehaviour::OnGarbageSunk() {
    GameManager* m = GameManager::Instance.get();
    // Every second sunk piece costs a level; catches in between do not reset this counter.
    ++_currentSunkGarbageCount;
    if (_currentSunkGarbageCount >= 2) {
        _currentSunkGarbageCount = 0;
        if (m) m->LosePlayerLevel();
    }
    // Sinking leaves the count unchanged, so the amount is the one from the last UpdateBlur. With
    // 20 dropped pieces in the water it is 1, and the next to reach the bottom ends the game.
    if (m && m->BlurAmount() >= 1) m->FinishGame(false);
}

} // namespace Quorvel_GarbageHunt
