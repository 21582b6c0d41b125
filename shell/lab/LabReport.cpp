/*
 * The common base of the insight reports. A report fills itself through addCopy() or
 * addToCategory(), which record each copy in createdObjects, and ClearCreatedObjects() later
 * empties that list and destroys the copies. start() wires the close and dismiss buttons. The week
 * helpers compare times by the Sunday that begins their week, so they need no state of the report.
 */
#include "shell/lab/LabReport.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "shell/ui/QShellLayout.h"

namespace {

// The Sunday 00:00 (UTC) that begins the week of a time.
int64_t weekStartOf(int64_t ms) {
    constexpr int64_t day = 86400000;
    int64_t d = ms / day;
    // Division rounds towards zero, so -1 ms gives day 0; this step makes it day -1, the last day
    // of 1969.
    if (ms % day < 0) --d;
    // 1970-01-01 was a Thursday (weekday 4).
    const int64_t weekday = ((d + 4) % 7 + 7) % 7;
    // Day 5 (Tuesday 6 January 1970) has weekday 2, so its week begins on day 3, Sunday 4 January.
    return (d - weekday) * day;
}

}  // namespace

void LabReport::start() {
    // Keeps a repeated start() from adding the click handlers twice.
    if (wired_) return;
    wired_ = true;
    engine::Ref<LabReport> self(this);
    if (engine::Button* close = closeReportButton.get())
        close->onClick.add(this, [self] { self.with([](LabReport& r) { r.OnCloseReportClicked(); }); });
    if (engine::Button* dismiss = reportNotReadyDismissButton.get())
        dismiss->onClick.add(this, [self] {
            self.with([](LabReport& r) {
                if (engine::GameObject* panel = r.reportNotReadyPanel.get()) panel->setActive(false);
            });
        });
}

void LabReport::OnCloseReportClicked() { gameObject()->setActive(false); }

void LabReport::ClearCreatedObjects() {
    for (const auto& o : createdObjects) {
        engine::GameObject* go = o.get();
        if (!go) continue;
        go->setActive(false);  // out of its layout at once
        engine::GameObject::destroy(go);
    }
    createdObjects.clear();
}

engine::GameObject* LabReport::addCopy(const engine::GameObject& templ, engine::GameObject& parent) {
    engine::GameObject* go = engine::GameObject::instantiate(templ, &parent);
    go->setActive(true);
    // Copies must be listed here, or the next ClearCreatedObjects() would leave them on screen.
    createdObjects.emplace_back(go);
    return go;
}

engine::GameObject* LabReport::addToCategory(const engine::GameObject& templ, const std::vector<engine::Ref<engine::GameObject>>& containers,
                                             size_t category, const std::string& gameId) {
    // An index past the list and an empty slot both end as null, and then no copy is made.
    engine::GameObject* container = category < containers.size() ? containers[category].get() : nullptr;
    if (!container) {
        engine::Log::warning("No report container for the category of " + gameId);
        return nullptr;
    }
    return addCopy(templ, *container);
}

bool LabReport::IsTimestampInCurrentWeek(int64_t timestamp) {
    // Equal week starts mean the same week, so a time later in this week than now also counts.
    return weekStartOf(timestamp) == weekStartOf(engine::DeviceClock::utcNowMs());
}

std::vector<int32_t> LabReport::thisWeeksScores(const std::map<int64_t, int32_t>& history) {
    std::vector<int32_t> scores;
    for (const auto& [time, score] : history)
        if (IsTimestampInCurrentWeek(time)) scores.push_back(score);
    return scores;
}

float LabReport::tallestOf(const std::vector<engine::Ref<engine::GameObject>>& containers) {
    float h = 0;
    for (const auto& c : containers) {
        engine::GameObject* go = c.get();
        auto* rt = engine::RectTransform::of(go);
        if (!rt) continue;
        go->setActive(true);
        // The height is read right after, so the layout can't wait for its usual pass.
        engine::UISystem::forceRebuildLayoutImmediate(rt);
        h = std::max(h, rt->rect().height);
    }
    return h;
}

engine::Color LabReport::colourAt(const std::vector<engine::Color>& colours, size_t k) {
    // Also keeps the modulo below from dividing by zero. With 3 colours, k = 4 gives colour 1.
    if (colours.empty()) return QShellPalette::primary;
    return colours[k % colours.size()];
}

void LabReport::showNotReady(bool tooLittle) {
    if (engine::GameObject* panel = reportNotReadyPanel.get()) panel->setActive(tooLittle);
}
