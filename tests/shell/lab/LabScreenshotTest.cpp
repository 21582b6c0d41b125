// Pictures of every Lab section for a user who has played several games, for looking at:
// QUORVEL_LAB_SHOTS=<folder> build/tests/test_shell --gtest_filter='LabScreenshotTest.*'
// saves them there (the test is skipped without the variable).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ui/ScrollRect.h"
#include "shell/lab/BadgeSelector.h"
#include "shell/lab/GameStatSelectorController.h"
#include "shell/lab/WeeklyDropsAndGains.h"
#include "tests/shell/lab/LabFixture.h"

using namespace qtest;

namespace {

// Walks one seeded user through the Lab and saves a picture at each stop. The views build on each
// other: scroll positions, filters and open panels carry over from one picture to the next, so the
// order of the calls matters.
class LabScreenshotTest : public LabFixture {
protected:
    std::filesystem::path dir_;
    // The 3.5 s wait outlasts the animations, such as the percentile bars that fill over about 3
    // s. A failed save ends only this helper, so the later pictures are still attempted.
    void shot(const std::string& name) {
        advance(3.5);
        ASSERT_TRUE(screenshot((dir_ / ("lab-" + name + ".png")).string())) << name;
    }
    // The list under a page scrolled to a position (1 top, 0 bottom).
    static void scroll(const std::string& list, float position) {
        // A list that isn't found is passed over silently, and the picture then shows the page as
        // it stands.
        if (engine::GameObject* go = object(list))
            if (auto* s = go->getComponent<engine::ScrollRect>()) s->setVerticalNormalizedPosition(position);
    }
};

TEST_F(LabScreenshotTest, EverySectionOfAPlayedUser) {
    const char* folder = std::getenv("QUORVEL_LAB_SHOTS");
    if (!folder) GTEST_SKIP() << "set QUORVEL_LAB_SHOTS to a folder to save the pictures";
    dir_ = folder;
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(seedPlayedUser());

    openLab();
    shot("menu");
    ASSERT_TRUE(openSection("ActivityStatsButton"));
    shot("activity");
    for (float p : {0.55f, 0.0f}) {
        scroll("ActivityList", p);
        // The position becomes part of the file name as a whole percentage: 0.55 gives
        // "activity-55".
        shot("activity-" + std::to_string(static_cast<int>(p * 100)));
    }
    lab()->onChangeActivityStat(1);
    scroll("ActivityList", 1);
    shot("activity-four-weeks");

    ASSERT_TRUE(openSection("PerformanceStatsButton"));
    shot("performance");
    scroll("PerformanceList", 0);
    shot("performance-monthly");
    // Starts at 1 because filter 0, all categories, is already in the first performance picture.
    for (int i = 1; i < 6; ++i) {
        lab()->onQpsFilterButtonClicked(i);
        shot("performance-filter" + std::to_string(i));
    }
    lab()->onQpsFilterButtonClicked(0);
    lab()->OnQPSInfoButtonClicked();
    shot("performance-info");
    // The same call shows and hides the panel, so this second one closes it before the next
    // section.
    lab()->OnQPSInfoButtonClicked();

    ASSERT_TRUE(openSection("GameStatsButton"));
    shot("games");
    lab()->openGameCard(*presets()->getModelById("Riroz_Avava"));
    shot("games-card");
    scroll("GameCardList", 0);
    shot("games-card-bottom");

    ASSERT_TRUE(openSection("BadgesButton"));
    shot("badges");
    scroll("BadgeGroups", 0.5f);
    shot("badges-middle");
    scroll("BadgeGroups", 0);
    shot("badges-bottom");
    if (engine::GameObject* family = object("BadgeFamily_11")) family->getComponent<BadgeSelector>()->OnBadgeClicked();
    shot("badges-detail");
    lab()->ControlBadgeDetails(false);

    // The names follow the report indices passed to openReport, so the two orders must stay in
    // step.
    const char* reports[] = {"trends", "percentile", "summary", "dropsgains"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(openReport(i));
        shot(std::string("report-") + reports[i]);
    }
    // The drops and gains report was opened last and is still showing; its second button switches
    // from the gains to the drops.
    if (auto* dg = engine::Engine::findObjectOfType<WeeklyDropsAndGains>(); dg && dg->filterButtons.size() == 2) {
        dg->ControlScrollPanels(dg->filterButtons[1].get());
        shot("report-dropsgains-drops");
    }
}

} // namespace
