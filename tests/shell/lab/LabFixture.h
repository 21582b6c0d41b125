#pragma once
// The whole app headless with the Lab's helpers on top (ProgressFixture: clocks, planted
// node values, settling): opening the Lab and its sections as a user does, planting score
// histories, play-time entries, performance scores and comparison records, and a user who
// has played several games over two weeks.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/lab/QLabManager.h"
#include "shell/lab/ReportSelectorController.h"
#include "tests/shell/progress/ProgressFixture.h"

namespace qtest {

class LabFixture : public ProgressFixture {
public:
    static constexpr int64_t kDay = 86400000;
    static constexpr int64_t kHour = 3600000;

protected:
    static QLabManager* lab() { return QManagers::QLAB.get(); }
    // The report component of report selector i (0 trends, 1 percentile, 2 summary, 3 drops and gains).
    template <class R>
    static R* report(size_t i) {
        engine::GameObject* go = lab()->reportSelectors.at(i)->reportParent.get();
        return go ? go->getComponent<R>() : nullptr;
    }

    // The Lab tab on its main menu, as its tab button opens it.
    void openLab() {
        tapObject("LabTab");
        advance(0.3);
    }
    // A section, from the Lab's main menu: "GameStatsButton", "ActivityStatsButton",
    // "PerformanceStatsButton", "BadgesButton" or "InsightReportsButton". The badge pass of
    // the opening may announce badges: their pop-up is closed.
    bool openSection(const std::string& menuButton) {
        openLab();
        if (!tapObject(menuButton)) return false;
        step(2);
        closeBadgePopUp();
        return true;
    }
    // An insight report (0 trends, 1 percentile, 2 summary, 3 drops and gains), through
    // its button in the reports section.
    bool openReport(size_t i) {
        if (!openSection("InsightReportsButton")) return false;
        if (i >= lab()->reportSelectors.size()) return false;
        // A report left open stays open in its section: closed first.
        for (const auto& r : lab()->reportSelectors)
            if (engine::GameObject* report = r->reportParent.get()) report->setActive(false);
        engine::GameObject* button = lab()->reportSelectors[i]->gameObject();
        tap(screenPointOf(button));
        step(3);
        return true;
    }

    // ---- planted records (times are server or device ms) ----
    // A game's score history with its high-score list (each score beating the best so far
    // joins it), its play count and minutes.
    void plantScores(const std::string& gameId, const std::vector<std::pair<int64_t, int>>& scores, double minutesEach = 2) {
        nlohmann::json historical = nlohmann::json::object(), highs = nlohmann::json::object();
        int best = -1, k = 0;
        for (const auto& [t, score] : scores) {
            const std::string key = pushKey(k++);
            historical[key] = {{"score", score}, {"stat", score / 50}, {"level", 1 + k}, {"timestamp", t}};
            if (score > best) {
                best = score;
                highs[key] = {{"score", score}, {"stat", score / 50}, {"level", 1 + k}, {"timestamp", t}};
            }
        }
        nlohmann::json game = {{"historical", historical},
                               {"activity", {{"gamePlayCount", scores.size()}, {"gamePlayTime", minutesEach * static_cast<double>(scores.size())}}}};
        if (!highs.empty()) game["highScores"] = highs;
        setValue("gameScores/" + gameId, game);
    }
    // "gameActivity"/"playTime" entries: (server ms as text, minutes) each.
    void plantPlayTimes(const std::vector<std::pair<nlohmann::json, nlohmann::json>>& entries) {
        nlohmann::json list = nlohmann::json::object();
        int k = 0;
        for (const auto& [t, minutes] : entries) {
            nlohmann::json e = nlohmann::json::object();
            if (!t.is_null()) e["timestamp"] = t;
            if (!minutes.is_null()) e["lenght"] = minutes;
            list[pushKey(k++)] = e;
        }
        setValue("gameActivity/playTime", list);
    }
    // A comparison record of a game in the shared node, read again as a database start does.
    void plantComparison(const std::string& gameId, int64_t mean, int64_t deviation) {
        db()->otherClientSet("sharedData/gameComparisionData/" + gameId,
                             {{"mean", mean}, {"standardDeviation", deviation}, {"sumOfScores", mean * 20}, {"totalSumOfSquares", 1000}, {"nCount", 20}});
        rdb()->getSharedSnapshot();
        settle();
    }
    static std::string pushKey(int k) {
        std::string n = std::to_string(k);
        return "-k" + std::string(6 - std::min<size_t>(6, n.size()), '0') + n;
    }
    static std::string text(int64_t ms) { return std::to_string(ms); }

    // A member ("Ada") who has played eight games over the last three weeks, with the
    // totals, category minutes, performance scores, statistics, comparison records,
    // streak, workouts and badges such plays leave; the server and device clocks on
    // Monday 10 March 2025, 12:00 UTC.
    bool seedPlayedUser() {
        goTo(2025, 3, 10, 12);
        if (!registerMember("ada@example.com", "correct horse", "Ada")) return false;
        if (!waitForFirstBuild()) return false;
        if (!stepUntil([&] { return db()->serverValue(userPath("streak")).exists(); })) return false;
        settle();
        const int64_t now = serverMs;
        const int64_t sunday = now - 36 * kHour;  // Sunday 9 March, 00:00
        auto thisWeek = [&](int hours) { return sunday + hours * kHour; };
        auto daysAgo = [&](double d) { return now - static_cast<int64_t>(d * static_cast<double>(kDay)); };

        struct Game {
            const char* id;
            std::vector<std::pair<int64_t, int>> scores;
        };
        const std::vector<Game> games{
            {"Riroz_Avava", {{daysAgo(9), 600}, {daysAgo(8), 640}, {thisWeek(10), 620}, {thisWeek(20), 680}, {thisWeek(33), 710}}},
            {"Math", {{daysAgo(10), 650}, {thisWeek(11), 540}, {thisWeek(30), 600}}},
            {"Ru_Dozu_Ro_Dadov", {{daysAgo(11), 500}, {thisWeek(9), 480}, {thisWeek(15), 520}, {thisWeek(22), 560}, {thisWeek(34), 610}}},
            {"Dudoder_Ader", {{daysAgo(9), 760}, {daysAgo(8.5), 800}, {thisWeek(12), 820}, {thisWeek(31), 790}}},
            {"Rodada_Dovo", {{daysAgo(12), 450}, {thisWeek(13), 350}, {thisWeek(32), 410}}},
            {"Zeriz_Iridev", {{daysAgo(9.5), 690}, {daysAgo(3), 700}, {thisWeek(14), 760}}},
            {"Lets_Hire", {{daysAgo(10.5), 400}, {daysAgo(2.5), 300}, {thisWeek(35), 380}}},
            {"Vazoziror_Evuv", {{daysAgo(21), 560}}},
        };
        std::vector<std::pair<nlohmann::json, nlohmann::json>> plays;
        int total = 0;
        for (const Game& g : games) {
            plantScores(g.id, g.scores, 2.5);
            for (const auto& s : g.scores) plays.emplace_back(text(s.first), 2.5);
            total += static_cast<int>(g.scores.size());
            plantComparison(g.id, 560, 140);
        }
        plantPlayTimes(plays);
        setValue("gameActivity/totalPlayCount", total);
        setValue("gameActivity/totalPlayTime", 2.5 * total);
        setValue("cognitiveActivity/mainCategoryPlayTime", nlohmann::json::array({25, 27.5, 12.5, 7.5, 10}));
        setValue("workoutActivity/totalWorkoutCount", 3);
        setValue("workoutActivity/workoutLastPlayedDates", {{"Coffee Break", text(daysAgo(2))}, {"Total Brain Workout", text(daysAgo(12))}});

        auto history = [&](std::vector<int> scores, int64_t first) {
            nlohmann::json h = nlohmann::json::object();
            for (size_t i = 0; i < scores.size(); ++i)
                h[pushKey(static_cast<int>(i))] = {{"score", scores[i]}, {"timestamp", text(first + static_cast<int64_t>(i) * kDay / 2)}};
            return h;
        };
        setValue("performanceScores/mainCategoryQPS",
                 {{"0", {{"playCount", 10}, {"QPS", 560}, {"monthly", {{"02_2025", 505}, {"03_2025", 560}}},
                         {"historical", history({500, 490, 530, 520, 545, 560, 575, 560, 580, 560}, daysAgo(12))}}},
                  {"1", {{"playCount", 11}, {"QPS", 610}, {"monthly", {{"02_2025", 580}, {"03_2025", 610}}},
                         {"historical", history({600, 620, 560, 590, 600, 630, 640, 610, 625, 615, 610}, daysAgo(11))}}},
                  {"2", {{"playCount", 5}, {"QPS", 520}, {"monthly", {{"03_2025", 520}}},
                         {"historical", history({650, 560, 540, 510, 520}, daysAgo(10))}}},
                  {"4", {{"playCount", 4}, {"QPS", 790}, {"monthly", {{"02_2025", 740}, {"03_2025", 790}}},
                         {"historical", history({760, 790, 810, 790}, daysAgo(9))}}}});
        setValue("performanceScores/subCategoryQPS", {{"0", {{"totalCollected", 1480}, {"totalPossible", 2500}}},
                                                     {"3", {{"totalCollected", 900}, {"totalPossible", 1500}}},
                                                     {"7", {{"totalCollected", 2900}, {"totalPossible", 4500}}},
                                                     {"9", {{"totalCollected", 1600}, {"totalPossible", 2500}}},
                                                     {"11", {{"totalCollected", 1150}, {"totalPossible", 2000}}},
                                                     {"12", {{"totalCollected", 700}, {"totalPossible", 1250}}},
                                                     {"20", {{"totalCollected", 1500}, {"totalPossible", 2000}}},
                                                     {"21", {{"totalCollected", 1600}, {"totalPossible", 2000}}}});
        setValue("stats/Riroz_Avava", {{"bests", {{"numberOfCorrectMoves", 18}}},
                                       {"descriptions", {{"0-numberOfCorrectMoves", "Correct deliveries "}, {"1-numberOfFalseMoves", "Wrong deliveries "}}}});
        StreakModel streak = storedStreak();
        streak.week = {now - 30 * kHour, now - 2 * kHour, 0, 0, 0, 0, 0};
        streak.activeStreak = 2;
        streak.continuousCurrentStreak = 2;
        streak.continuousBestStreak = 4;
        streak.monthlyTotalActiveDay = 6;
        streak.numberOfGamesPlayedToday = 5;
        streak.lastActiveDayIndex = 1;
        streak.lastCompletedDayIndex = 1;
        streak.lastCompletedDayEpoch = now - 2 * kHour;
        plantStreak(streak);
        quiet();
        while (closeBadgePopUp()) quiet();
        return true;
    }
};

} // namespace qtest
