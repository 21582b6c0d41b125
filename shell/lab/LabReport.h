#pragma once
// What the Lab's insight reports share: the objects the last fill made, the close button
// (wired at start), the not-ready panel and its dismiss button, the colour list of the
// charts and bars, and the week of a score.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/models/eGameCategoryFilterType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class LabReport : public engine::Component {
public:
    static constexpr int64_t kWeekMs = 7LL * 86400000;

    std::vector<engine::Ref<engine::GameObject>> createdObjects;
    engine::Ref<engine::Button> closeReportButton;
    engine::Ref<engine::GameObject> reportNotReadyPanel;  // none for a report without one
    engine::Ref<engine::Button> reportNotReadyDismissButton;

    void start() override;
    // The report hides.
    void OnCloseReportClicked();
    // Destroys every object of the last fill.
    void ClearCreatedObjects();

    // Whether a score time (ms since 1970, UTC) falls in the present week of the device
    // clock in UTC; weeks begin on Sunday at 00:00.
    static bool IsTimestampInCurrentWeek(int64_t timestamp);
    // The scores of a game's history (time to score, oldest first) of the present week.
    static std::vector<int32_t> thisWeeksScores(const std::map<int64_t, int32_t>& history);
    // Colour k of a list, cycling; the shell's primary colour for an empty list.
    static engine::Color colourAt(const std::vector<engine::Color>& colours, size_t k);
    // The height of the tallest container, each laid out now with what it holds (a hidden
    // one is shown for it: the caller's filter hides it again before the frame is drawn).
    static float tallestOf(const std::vector<engine::Ref<engine::GameObject>>& containers);

protected:
    // A shown copy of a template under a parent, kept in createdObjects.
    engine::GameObject* addCopy(const engine::GameObject& templ, engine::GameObject& parent);
    // The same under the container of a game's main category; none (logged) when the list
    // has no such container.
    engine::GameObject* addToCategory(const engine::GameObject& templ, const std::vector<engine::Ref<engine::GameObject>>& containers,
                                      size_t category, const std::string& gameId);
    // The not-ready panel shows exactly when too little could be shown.
    void showNotReady(bool tooLittle);
    // Shows exactly the container at the filter's value (none for ALL) and selects exactly
    // the buttons whose value (the member named) is the filter's.
    template <class FilterButton>
    static void showCategory(const std::vector<engine::Ref<engine::GameObject>>& containers,
                             const std::vector<engine::Ref<FilterButton>>& buttons, eGameCategoryFilterType filterType,
                             eGameCategoryFilterType FilterButton::*value) {
        const int shown = static_cast<int>(filterType);
        for (size_t i = 0; i < containers.size(); ++i)
            if (engine::GameObject* c = containers[i].get()) c->setActive(static_cast<int>(i) == shown);
        for (const auto& b : buttons)
            if (FilterButton* f = b.get()) f->setAsSelected(f->*value == filterType);
    }

private:
    bool wired_ = false;
};
