/*
 * Translates between mushrooms and their indices: presses come in as pointers and leave as
 * positions in the list, and PlayMushroom goes the other way.
 */
#include "games/Rhythm_Of_Forest/MushroomController2D.h"

#include "games/Rhythm_Of_Forest/AudioController.h"

namespace Quorvel_rotf {

void MushroomController2D::awake() {
    for (const auto& m : _mushrooms) {
        Mushroom2D* mushroom = m.get();
        // An empty slot stores handle 0, so that handle i still belongs to mushroom i when
        // onDestroy removes them.
        _handles.push_back(mushroom ? mushroom->Pressed.add(this, [this](Mushroom2D* pressed) { OnMushroomPressed(pressed); }) : 0);
    }
}

void MushroomController2D::onDestroy() {
    for (size_t i = 0; i < _mushrooms.size() && i < _handles.size(); ++i)
        if (Mushroom2D* mushroom = _mushrooms[i].get()) mushroom->Pressed.remove(_handles[i]);
    _handles.clear();
}

void MushroomController2D::OnMushroomPressed(Mushroom2D* mushroom) {
    for (size_t i = 0; i < _mushrooms.size(); ++i)
        if (_mushrooms[i].get() == mushroom) {
            MushroomPressed.raise(static_cast<int32_t>(i));
            return;
        }
}

void MushroomController2D::PlayMushroom(int32_t index) {
    // An index outside the row neither lights nor sounds.
    if (index < 0 || index >= Count()) return;
    if (Mushroom2D* mushroom = _mushrooms[static_cast<size_t>(index)].get()) mushroom->LightUp();
    if (AudioController* audio = AudioController::Instance.get()) audio->PlayMushroomSound(index);
}

} // namespace Quorvel_rotf
