/*
 * Ends a play once: finish records the clamped score, level and statistics in the manager's view
 * model, submits it, and starts a routine that calls GameOver a second later. finished_ blocks
 * repeat calls, and is not reset here, so another play needs a new object.
 */
#include "games/common/singleton/SingletonPlayEnd.h"

#include <algorithm>

#include "core/models/eGameOverStatus.h"
#include "games/common/GameStats.h"

namespace games::singleton {

int32_t SingletonPlayEnd::clampScore(int64_t score) {
    // Clamped while still 64 bits wide, so a huge score cannot wrap when narrowed: 1500 gives 1000
    // and -20 gives 0.
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, 1000));
}

bool SingletonPlayEnd::finish(BaseGameManager& manager, int64_t score, int32_t levelId,
                              int32_t correct, int32_t wrong,
                              const IQRealtimeDB::StatDescriptions& descriptions) {
    if (finished_) return false;
    finished_ = true;
    score_ = clampScore(score);
    manager.gameScoreViewModel.score = score_;
    manager.gameScoreViewModel.level = levelId;
    // The view model must be complete before SubmitScore receives it.
    games::recordStats(manager.gameScoreViewModel,
                       {{"Correct", IQRealtimeDB::StatValue(correct)},
                        {"False", IQRealtimeDB::StatValue(wrong)}},
                       descriptions);
    manager.SubmitScore(manager.gameScoreViewModel, manager.gameScoreConfigModel,
                        eGameOverStatus::GAMEOVER);
    manager.startRoutine(gameOverRoutine(engine::Ref<BaseGameManager>(&manager)));
    return true;
}

// Static and given a reference to the manager, so it uses no state of this object after the wait,
// and a manager destroyed meanwhile is skipped.
engine::Routine SingletonPlayEnd::gameOverRoutine(engine::Ref<BaseGameManager> manager) {
    auto wait = engine::seconds(1.0);
    co_await wait;
    if (auto* m = manager.get()) m->GameOver();
}

} // namespace games::singleton
