#pragma once
// The row of mushrooms: its order gives the mushroom indices of the sequences, the note
// clips and the bar's coloured marks. A press on a listed mushroom raises MushroomPressed
// with its index; PlayMushroom lights one and plays its note.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "games/Rhythm_Of_Forest/Mushroom2D.h"

namespace Quorvel_rotf {

class MushroomController2D : public engine::Component {
public:
    engine::Event<int32_t> MushroomPressed;
    std::vector<engine::Ref<Mushroom2D>> _mushrooms;

    void awake() override;
    void onDestroy() override;

    void PlayMushroom(int32_t index);
    int32_t Count() const { return static_cast<int32_t>(_mushrooms.size()); }

private:
    void OnMushroomPressed(Mushroom2D* mushroom);

    std::vector<engine::EventHandle> _handles;
};

} // namespace Quorvel_rotf
