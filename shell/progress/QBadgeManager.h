#pragma once
// QBadgeManager: the badges. One second after every refresh of the user's node a check pass
// tests each badge's condition against the cached node; a badge newly earned is stored
// under "achievements" and announced in a pop-up (a paged carousel, with a heavy haptic).
// The one-off badges (a reminder, a how-to-play video, a registration, the first workout
// and the first game) are earned where their action happens, through SetBadgeEarned.
//
// A threshold N is reached at N. A badge is announced at most once per run, even while its
// save is still being retried; an entry already earned in the store is never overwritten.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/seams/IQBadgeManager.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PagedCarousel.h"
#include "services/database/DataSnapshot.h"
#include "shell/progress/Badge.h"
#include "shell/progress/BadgeDetailPrefabController.h"


class QBadgeManager : public engine::Component, public IQBadgeManager {
public:
    static inline engine::Ref<QBadgeManager> inst;

    // The badges in check and pop-up order (scene data: the builder loads them).
    std::vector<std::shared_ptr<Badge>> badges;
    // Raised at the end of every check pass.
    engine::Event<> OnBadgesReady;
    // False until the first check pass has ended.
    bool badgesReady = false;

    // The earned-badge pop-up.
    engine::Ref<engine::GameObject> badgePopUpPanel;
    engine::Ref<engine::CanvasGroup> earnedBadgesCanvasGroup;
    engine::Ref<engine::PagedCarousel> earnedBadgesSwipeParent;
    // The page template.
    engine::Ref<BadgeDetailPrefabController> badgeDetailPrefabController;
    // The pages on the pop-up's carousel now.
    std::vector<engine::Ref<BadgeDetailPrefabController>> createdBadgeDetails;
    // Badges earned since the last pop-up.
    std::vector<std::shared_ptr<Badge>> badgesJustEarned;

    void awake() override;
    void start() override;

    // One check pass 1 s later; each call schedules its own.
    void ControlBadgeHelper();
    // One check pass now (the Lab runs one when a section opens).
    void ControlBadges();
    // The condition's test against the cached node; false for a value outside the table.
    bool CheckCondition(CONDITION condition);
    // Earns the badge of a condition at once (nothing once it is earned).
    void SetBadgeEarned(CONDITION condition) override;
    // Every badge shows as not earned (in memory; the store keeps them). At sign-out.
    void ResetAllBadges();
    void SetBadgePopUp(std::vector<std::shared_ptr<Badge>> badgesEarned);
    void OnBadgePopUpCloseButtonClicked();

    // ---- the check operations ----
    bool SetReminderCheck();
    bool WatchedHowToPayCheck();
    bool UserRegisteredCheck();
    bool PlayedFirstWorkoutCheck();
    bool PlayedFirstGameCheck();
    bool ActiveMinutesCheck(double minutes);
    bool CompleteGamesCountCheck(int64_t count);
    bool CompleteWorkoutsCountCheck(int64_t count);
    bool StreakDaysCheck(int64_t days);
    bool MemoryQPSCheck(int64_t threshold) { return categoryCheck(0, "QPS", threshold); }
    bool AttentionQPSCheck(int64_t threshold) { return categoryCheck(1, "QPS", threshold); }
    bool ProblemSolvingQPSCheck(int64_t threshold) { return categoryCheck(2, "QPS", threshold); }
    bool PerceptionQPSCheck(int64_t threshold) { return categoryCheck(3, "QPS", threshold); }
    bool CoordinationQPSCheck(int64_t threshold) { return categoryCheck(4, "QPS", threshold); }
    bool MemoryGamesCountCheck(int64_t count) { return categoryCheck(0, "playCount", count); }
    bool AttentionGamesCountCheck(int64_t count) { return categoryCheck(1, "playCount", count); }
    bool ProblemSolvingGamesCountCheck(int64_t count) { return categoryCheck(2, "playCount", count); }
    bool PerceptionGamesCountCheck(int64_t count) { return categoryCheck(3, "playCount", count); }
    bool CoordinationGamesCountCheck(int64_t count) { return categoryCheck(4, "playCount", count); }
    bool CoffeeBreakCheck(int64_t count) { return workoutCheck("Coffee Break", count); }
    bool ZoomCheck(int64_t count) { return workoutCheck("Zoom Games", count); }
    bool QuickStretchingCheck(int64_t count) { return workoutCheck("Quick Stretching", count); }
    bool TotalBrainCheck(int64_t count) { return workoutCheck("Total Brain Workout", count); }
    bool MorningBrainCheck(int64_t count) { return workoutCheck("Morning Brain Warm up", count); }

    // The achievement keys of the one-off badges.
    static constexpr const char* kReminderKey = "SetReminder";
    static constexpr const char* kHowToPlayKey = "HowToPlayWatched";
    static constexpr const char* kRegisteredKey = "UserRegistered";
    static constexpr const char* kFirstWorkoutKey = "CompleteFirstWorkout";
    static constexpr const char* kFirstGameKey = "CompleteFirstGame";

private:
    bool storedFlag(const char* key);
    bool categoryCheck(int category, const char* member, int64_t threshold);
    bool workoutCheck(const std::string& workoutName, int64_t count);
    // The snapshot's number at a path reaches the threshold; false when it is absent.
    static bool reaches(const services::DataSnapshot& value, double threshold, const char* where);
    engine::Task<void> earnAsync(CONDITION condition);
    // Starts the save of an earned badge unless one is under way.
    void save(const std::shared_ptr<Badge>& badge);
    void clearPopUpPages();

    std::set<std::string> savesUnderWay_;
    services::DbNodePtr workoutListCounted_;
    std::map<std::string, int64_t> workoutCounts_;
    bool started_ = false;
};
