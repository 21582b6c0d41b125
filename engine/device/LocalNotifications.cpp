/*
 * Keeps channels and scheduled notifications in one shared state and mirrors them to a JSON store.
 * The public calls that read or change this data go through load() first; it reads the store once
 * and then returns at once until unload() clears the flag. A change to the schedule is followed by
 * recomputeDue() and save(), so the cached earliest time and the file follow memory. The PreUpdate
 * hook runs update(), which compares the clock with that cached time and walks the list only when
 * something is due.
 */
#include "engine/device/LocalNotifications.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using json = nlohmann::ordered_json;

struct State {
    bool installed = false;
    bool loaded = false;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> shown;
    int nextId = 1;
    // Earliest fire time in scheduled, or the largest int64 when the list is empty, so an idle
    // frame in update() costs one comparison.
    int64_t nextDue = std::numeric_limits<int64_t>::max();
};
State& st() {
    static State s;
    return s;
}

// Has to run after each change to scheduled: with a stale nextDue, update() would return early and
// miss a notification that is due sooner.
void recomputeDue() {
    auto& s = st();
    s.nextDue = std::numeric_limits<int64_t>::max();
    for (auto& n : s.scheduled) s.nextDue = std::min(s.nextDue, n.fireTimeLocalMs);
}

// Rewrites the whole store from memory. The shown list is left out, so it starts empty after a
// reload. A failed write is only logged; the change stays in memory.
void save() {
    auto& s = st();
    json j;
    j["nextId"] = s.nextId;
    j["channels"] = json::array();
    for (auto& c : s.channels)
        j["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    j["scheduled"] = json::array();
    for (auto& n : s.scheduled)
        j["scheduled"].push_back({{"id", n.id},
                                  {"channelId", n.channelId},
                                  {"title", n.title},
                                  {"text", n.text},
                                  {"fireTimeLocalMs", n.fireTimeLocalMs},
                                  {"repeatIntervalMs", n.repeatIntervalMs}});
    if (!Assets::writeWritable(LocalNotifications::kStorePath, j.dump(2)))
        Log::error("Could not save the scheduled notifications");
}

// Moves a repeating notification past `now`; false for a one-time one that is past.
bool advancePast(LocalNotification& n, int64_t now) {
    if (n.fireTimeLocalMs > now) return true;
    if (n.repeatIntervalMs <= 0) return false;
    // Jumps over all missed repeats at once and lands strictly after now. With a fire time of
    // 1000, an interval of 300 and now at 1600, steps is 600 / 300 + 1 = 3 and the new time is
    // 1900.
    int64_t steps = (now - n.fireTimeLocalMs) / n.repeatIntervalMs + 1;
    n.fireTimeLocalMs += steps * n.repeatIntervalMs;
    return true;
}

// Gives the fallback for a missing key and also for a value of the wrong type, so one damaged
// entry cannot throw out of load().
template <class T>
T field(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->template get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

void load() {
    auto& s = st();
    if (s.loaded) return;
    // Set before reading, so a missing or unreadable store is tried once and not again on each
    // later call.
    s.loaded = true;
    s.channels.clear();
    s.scheduled.clear();
    s.shown.clear();
    s.nextId = 1;
    auto text = Assets::readWritable(LocalNotifications::kStorePath);
    if (text) {
        // With exceptions turned off, bad text comes back as a discarded value, which the next
        // check catches.
        json j = json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::error("notifications.json could not be read; no notifications are scheduled");
            // Keep the unreadable file aside rather than overwrite it.
            Assets::writeWritable(std::string(LocalNotifications::kStorePath) + ".bad", *text);
        } else {
            // Ids start at 1 because schedule() returns 0 for a refusal.
            s.nextId = std::max(1, field<int>(j, "nextId", 1));
            if (auto c = j.find("channels"); c != j.end() && c->is_array())
                for (auto& e : *c) {
                    if (!e.is_object()) continue;
                    NotificationChannel ch{field<std::string>(e, "id", ""), field<std::string>(e, "name", ""),
                                           field<std::string>(e, "description", ""), field<int>(e, "importance", 3)};
                    if (!ch.id.empty()) s.channels.push_back(ch);
                }
            if (auto n = j.find("scheduled"); n != j.end() && n->is_array())
                for (auto& e : *n) {
                    if (!e.is_object()) continue;
                    LocalNotification ln;
                    ln.id = field<int>(e, "id", 0);
                    ln.channelId = field<std::string>(e, "channelId", "");
                    ln.title = field<std::string>(e, "title", "");
                    ln.text = field<std::string>(e, "text", "");
                    ln.fireTimeLocalMs = field<int64_t>(e, "fireTimeLocalMs", 0);
                    ln.repeatIntervalMs = std::max<int64_t>(0, field<int64_t>(e, "repeatIntervalMs", 0));
                    if (ln.id <= 0) continue;
                    // Keeps new ids clear of loaded ones even if the stored counter lags: a
                    // counter of 3 with an entry of id 7 becomes 8.
                    s.nextId = std::max(s.nextId, ln.id + 1);
                    s.scheduled.push_back(ln);
                }
        }
    }
    // What came due while the app was closed moves on quietly.
    const int64_t now = DeviceClock::localNowMs();
    size_t before = s.scheduled.size();
    bool moved = false;
    for (auto& n : s.scheduled) {
        // advancePast() also returns true for an entry that is not due yet, so only a changed time
        // counts as moved. A past one-time entry keeps its old time, which is how the erase below
        // finds it.
        int64_t was = n.fireTimeLocalMs;
        if (advancePast(n, now) && n.fireTimeLocalMs != was) moved = true;
    }
    s.scheduled.erase(std::remove_if(s.scheduled.begin(), s.scheduled.end(),
                                     [&](const LocalNotification& n) { return n.fireTimeLocalMs <= now; }),
                      s.scheduled.end());
    // The file is written again only if an entry moved on or was dropped.
    if (moved || s.scheduled.size() != before) save();
    recomputeDue();
}

} // namespace

void LocalNotifications::install() {
    auto& s = st();
    // Without this guard a second call would add both hooks again.
    if (s.installed) return;
    s.installed = true;
    Engine::addHook(Phase::PreUpdate, [] { LocalNotifications::update(); });
    Engine::addHook(Phase::Shutdown, [] { LocalNotifications::unload(); });
}

namespace {
// Runs during static initialization. The state is a function-local static, so it is built on first
// use, whatever the initialization order.
[[maybe_unused]] const bool g_autoInstalled = (LocalNotifications::install(), true);
}

// Writes nothing, as changes are saved when they are made. The installed flag stays set because
// the hooks remain registered.
void LocalNotifications::unload() {
    auto& s = st();
    s.loaded = false;
    s.channels.clear();
    s.scheduled.clear();
    s.shown.clear();
    s.nextDue = std::numeric_limits<int64_t>::max();
}

NotificationChannel LocalNotifications::getChannel(const std::string& id) {
    load();
    for (auto& c : st().channels)
        if (c.id == id) return c;
    // An unknown id yields a channel with an empty name, which callers can test for.
    return {id, "", "", 3};
}

void LocalNotifications::registerChannel(const NotificationChannel& c) {
    load();
    if (c.id.empty() || c.name.empty()) {
        Log::error("A notification channel needs an id and a name");
        return;
    }
    auto& s = st();
    for (auto& e : s.channels)
        if (e.id == c.id) return;  // the channel as the user may have changed it stays
    s.channels.push_back(c);
    save();
}

std::vector<NotificationChannel> LocalNotifications::channels() {
    load();
    return st().channels;
}

int LocalNotifications::schedule(LocalNotification n, const std::string& channelId) {
    load();
    auto& s = st();
    if (std::none_of(s.channels.begin(), s.channels.end(), [&](const NotificationChannel& c) { return c.id == channelId; })) {
        Log::error("Notification not scheduled: no channel " + channelId);
        return 0;
    }
    if (n.repeatIntervalMs < 0) {
        Log::error("Notification not scheduled: negative repeat interval");
        return 0;
    }
    n.channelId = channelId;
    // Taken only after the checks above, so a refused request uses up no id.
    n.id = s.nextId++;
    // Passing now - 1 below lets a repeat that falls exactly on now still fire. With a fire time
    // of 1000, an interval of 500 and now at 2000, it lands on 2000; passing now itself would give
    // 2500.
    const int64_t now = DeviceClock::localNowMs();
    // A time already past fires now, or, repeating, at its next time.
    if (n.fireTimeLocalMs < now && n.repeatIntervalMs > 0) advancePast(n, now - 1);
    s.scheduled.push_back(n);
    recomputeDue();
    save();
    return n.id;
}

// Channels and nextId are kept, so ids of cancelled notifications are not handed out again.
void LocalNotifications::cancelAllScheduled() {
    load();
    st().scheduled.clear();
    recomputeDue();
    save();
}

std::vector<LocalNotification> LocalNotifications::scheduled() {
    load();
    // Sorts a copy and leaves the stored order alone; entries with equal times keep that order.
    auto out = st().scheduled;
    std::stable_sort(out.begin(), out.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.fireTimeLocalMs < b.fireTimeLocalMs; });
    return out;
}

// Refers to the live list, which update() appends to and trims and unload() empties; copy it to
// keep a snapshot.
const std::vector<LocalNotification>& LocalNotifications::shown() {
    load();
    return st().shown;
}

void LocalNotifications::update() {
    auto& s = st();
    load();
    const int64_t now = DeviceClock::localNowMs();
    if (now < s.nextDue) return;
    std::vector<LocalNotification> keep;
    for (auto& n : s.scheduled) {
        if (n.fireTimeLocalMs > now) {
            keep.push_back(n);
            continue;
        }
        Log::info("Notification: " + n.title + " - " + n.text);
        // Recorded before advancePast() changes n, so the record holds the time that came due and
        // not the next one.
        s.shown.push_back(n);
        if (s.shown.size() > 256) s.shown.erase(s.shown.begin());
        // Several missed intervals show once: a fire time of 1000 with an interval of 100, seen at
        // 1350, is shown one time and moves to 1400.
        if (advancePast(n, now)) keep.push_back(n);
    }
    s.scheduled = std::move(keep);
    recomputeDue();
    save();
}

} // namespace engine
