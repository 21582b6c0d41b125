#pragma once
// The end of play of the games with one component per role: acts once per play, clamps the
// score to 0..1000, hands the level and the two statistics "Correct" and "False" over,
// submits GAMEOVER (also on a time-out), then after 1 s of game time shows the game-over view.
#include <cstdint>

#include "core/framework/BaseGameManager.h"
#include "core/seams/IQRealtimeDB.h"
#include "engine/routine/Routine.h"

namespace games::singleton {

class SingletonPlayEnd {
public:
    // False, and nothing happens, after the first call of this play.
    bool finish(BaseGameManager& manager, int64_t score, int32_t levelId, int32_t correct,
                int32_t wrong, const IQRealtimeDB::StatDescriptions& descriptions);
    bool finished() const { return finished_; }
    int32_t score() const { return score_; }

    static int32_t clampScore(int64_t score);

private:
    static engine::Routine gameOverRoutine(engine::Ref<BaseGameManager> manager);
    bool finished_ = false;
    int32_t score_ = 0;
};

} // namespace games::singleton
