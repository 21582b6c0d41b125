/*
 * Opens a shell view by name for a developer run. One static table pairs the names with the kind
 * of id they take and a function that drives the managers. The text is split into name and id, the
 * id is turned into a catalogue entry or panel number, and the table's function is called with it.
 * The component's routine first waits for the cloud gate, signs in when there is no user, and
 * waits for the first snapshot. The name check and the help list read the same table, so they
 * follow its rows.
 */
#include "shell/QShellDevOpen.h"

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string_view>

#include "cloud/auth/QAuthManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/lab/QLabManager.h"
#include "shell/lab/ReportSelectorController.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// What the part after "name:" names.
enum class Id { None, Game, Workout, Question };

// The pointers borrow from locals of QShellDevOpen::open and end with that call. A pointer is set
// just for a view of the matching kind, so a table function may use only the one its row's Id
// promises.
struct Target {
    const GameModel* game = nullptr;
    const WorkoutModel* workout = nullptr;
    int question = 0;
};

// Exclusive upper limit of the N in question:N. The error text in open spells out "0 to 3" and has
// to change with it.
constexpr int kQuestionCount = 4;

// Runs fn on the onboarding, when there is one.
void withOnboarding(const std::function<void(QOnboardingManager&)>& fn) {
    if (QOnboardingManager* m = QManagers::QOBM.get()) fn(*m);
    else Log::error("Developer option: no onboarding in the scene");
}

// The questions from the first panel, then on to panel n.
void openQuestion(int n) {
    withOnboarding([n](QOnboardingManager& m) {
        m.createModels();
        m.initPersonalizationView();
        // Panel 0 is what the set-up above leaves open. For n = 2 the index is moved to 2 and that
        // question is loaded over the first.
        if (n <= 0) return;
        m.currentQuestionIndex = n;
        m.loadPersonalizationQuestion();
    });
}

// The plan-loading sequence with the results of a player of middling speed and accuracy.
void openPlanLoading(bool toTheEnd) {
    withOnboarding([toTheEnd](QOnboardingManager& m) {
        m.showCalibration();
        m.prepareSuggestedWorkout({{0, 8}, {1, 6}, {2, 3}}, {{0, 2}, {1, 2}, {2, 7}}, {{0, 1.2f}, {1, 1.0f}, {2, 0.9f}});
        m.onPlanLoadingView.raise();
        // "plan-loading" stops here and lets the sequences run; "suggestion" completes the logo
        // sequence and then the message sequence instead of waiting for them.
        if (!toTheEnd) return;
        m.planLoadingLogoSequence.complete(true);
        m.planLoadingMessageSequence.complete(true);
    });
}

// An id other than None makes find demand text after the colon, and makes open resolve it before
// the function runs. That is why the functions dereference their target without a test.
struct NamedView {
    std::string_view name;
    Id id;
    std::function<void(QUIManager&, const Target&)> open;
};

// The Lab on one of its sections (and, from 0 up, one of the insight reports in it).
void openLab(QUIManager& ui, engine::Ref<engine::GameObject> QLabManager::*section, int report = -1) {
    // The tab is opened before the manager is looked up, so without a lab manager the call still
    // ends on the Lab tab. The section is a pointer to member, which lets the table name it before
    // any lab exists.
    ui.onLabButtonClicked();
    QLabManager* lab = QManagers::QLAB.get();
    if (!lab) return;
    lab->activateLabMenu((lab->*section).get(), true);
    // The test for 0 comes first because -1, the default for no report, would turn into a huge
    // index in the cast. An index past the list or an empty selector leaves the section open
    // without a report.
    if (report >= 0 && static_cast<size_t>(report) < lab->reportSelectors.size())
        if (ReportSelectorController* r = lab->reportSelectors[static_cast<size_t>(report)].get()) r->OnReportSelected();
}

// The Settings tab with one of its panels open.
void openSettingsPanel(QUIManager& ui, GameObject* panel) {
    // The panel comes last, after the tab and the settings' main view have been brought up.
    ui.onSettingsButtonClicked();
    ui.gotoSettingsMainView();
    ui.setStateOfViewParent(panel, true, true);
}

const std::array<NamedView, 29>& views() {
    // The size is written out and has to match the rows. One row too many does not compile; one
    // too few leaves an entry with an empty name and no function, which an empty view name would
    // then match.
    static const std::array<NamedView, 29> table{{
        {"home", Id::None, [](QUIManager& ui, const Target&) { ui.onHomeButtonClicked(); }},
        {"games", Id::None, [](QUIManager& ui, const Target&) { ui.onGamesButtonClicked(); }},
        {"workouts", Id::None, [](QUIManager& ui, const Target&) { ui.onWorkoutsButtonClicked(); }},
        {"lab", Id::None, [](QUIManager& ui, const Target&) { ui.onLabButtonClicked(); }},
        {"settings", Id::None, [](QUIManager& ui, const Target&) { ui.onSettingsButtonClicked(); }},
        {"game-info", Id::Game, [](QUIManager& ui, const Target& t) { ui.activateGameInfoViewModel(*t.game); }},
        {"how-to-play", Id::Game,
         [](QUIManager& ui, const Target& t) {
             // The game's info view is opened first, and the how-to-play view follows for the same
             // game.
             ui.activateGameInfoViewModel(*t.game);
             ui.activateHowToPlayView(*t.game);
         }},
        {"workout", Id::Workout, [](QUIManager& ui, const Target& t) { ui.activateWorkoutLandingViewModel(*t.workout); }},
        {"workout-info", Id::Workout, [](QUIManager& ui, const Target& t) { ui.activateWorkoutInfoViewModel(*t.workout); }},
        {"offline", Id::None, [](QUIManager& ui, const Target&) { ui.ControlOfflinePanel(true); }},
        // The settings' panels (account settings opens as for a member, whatever the user).
        {"settings:account", Id::None,
         [](QUIManager& ui, const Target&) {
             openSettingsPanel(ui, ui.accountSettingsPanel.get());
             ui.fillAccountSettingsTexts();
         }},
        {"settings:training", Id::None, [](QUIManager& ui, const Target&) { openSettingsPanel(ui, ui.trainingSettingsPanel.get()); }},
        {"reminders", Id::None, [](QUIManager& ui, const Target&) { openSettingsPanel(ui, ui.reminderPanel.get()); }},
        {"notifications", Id::None,
         [](QUIManager& ui, const Target&) { ui.setStateOfViewParent(ui.notificationPanel.get(), true, true); }},
        // The onboarding's views (no step flag is set by opening them).
        {"welcome", Id::None, [](QUIManager&, const Target&) { withOnboarding([](QOnboardingManager& m) { m.showWelcomeView(); }); }},
        {"questions", Id::None, [](QUIManager&, const Target&) { openQuestion(0); }},
        {"question", Id::Question, [](QUIManager&, const Target& t) { openQuestion(t.question); }},
        {"calibration", Id::None, [](QUIManager&, const Target&) { withOnboarding([](QOnboardingManager& m) { m.showCalibration(); }); }},
        {"calibration-info", Id::None,
         [](QUIManager&, const Target&) {
             withOnboarding([](QOnboardingManager& m) {
                 m.showCalibration();
                 m.onCalibrationIntroNextButtonClicked();
             });
         }},
        {"plan-loading", Id::None, [](QUIManager&, const Target&) { openPlanLoading(false); }},
        {"suggestion", Id::None, [](QUIManager&, const Target&) { openPlanLoading(true); }},
        {"lab:activity", Id::None, [](QUIManager& ui, const Target&) { openLab(ui, &QLabManager::ActivityStatsParent); }},
        {"lab:performance", Id::None, [](QUIManager& ui, const Target&) { openLab(ui, &QLabManager::PerformanceStatsParent); }},
        {"lab:games", Id::None, [](QUIManager& ui, const Target&) { openLab(ui, &QLabManager::GameStatsParent); }},
        {"lab:badges", Id::None, [](QUIManager& ui, const Target&) { openLab(ui, &QLabManager::BadgesParent); }},
        {"lab:trends", Id::None, [](QUIManager& ui, const Target&) { openLab(ui, &QLabManager::InsightReportsParent, 0); }},
        {"lab:percentile", Id::None, [](QUIManager& ui, const Target&) { openLab(ui, &QLabManager::InsightReportsParent, 1); }},
        {"lab:summary", Id::None, [](QUIManager& ui, const Target&) { openLab(ui, &QLabManager::InsightReportsParent, 2); }},
        {"lab:dropsgains", Id::None, [](QUIManager& ui, const Target&) { openLab(ui, &QLabManager::InsightReportsParent, 3); }},
    }};
    return table;
}

// The view's entry and the id after "name:".
const NamedView* find(const std::string& view, std::string& id) {
    // A view whose name holds a colon itself ("lab:activity").
    for (const auto& v : views())
        if (v.id == Id::None && v.name == view) return &v;
    // "game-info:12" splits into "game-info" and "12". Without a colon, substr(0, npos) takes the
    // whole text as the name and the id stays empty.
    const size_t colon = view.find(':');
    const std::string_view name = std::string_view(view).substr(0, colon);
    id = colon == std::string::npos ? std::string() : view.substr(colon + 1);
    // The colon must agree with the entry's kind: "home:3", "game-info" and "game-info:" all match
    // nothing.
    for (const auto& v : views())
        if (v.name == name && (v.id != Id::None) == (colon != std::string::npos) && (v.id == Id::None || !id.empty())) return &v;
    return nullptr;
}

// The catalogue workout of a workoutID given as text; none for anything else.
std::optional<WorkoutModel> workoutOf(const std::string& id) {
    // The whole text has to be one number in range: "12x" leaves a rest, "" and "+3" do not parse,
    // and 99999999999 overflows int32_t, so they all give none.
    int32_t n = 0;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), n);
    QGamePresetManager* presets = QManagers::QGPM.get();
    if (ec != std::errc() || end != id.data() + id.size() || !presets) return std::nullopt;
    // The match is returned as a copy, so the caller holds no pointer into the manager's list.
    for (const auto& w : presets->WorkoutModels)
        if (w.workoutID == n) return w;
    return std::nullopt;
}

} // namespace

QShellDevOpen* QShellDevOpen::build(const std::string& view) {
    auto* c = GameObject::create("QShellDevOpen")->addComponent<QShellDevOpen>();
    // Setting the view after the component is made is early enough, as run reads it only after its
    // first waits.
    c->view = view;
    // A developer run leaves the onboarding closed (its views open by name) and marks no step.
    if (QOnboardingManager* onboarding = QManagers::QOBM.get()) onboarding->keepViewsClosed = true;
    return c;
}

bool QShellDevOpen::isKnownView(const std::string& view) {
    std::string id;
    // Checks the form of the name alone: "workout:abc" is known here, though open refuses it when
    // the id finds no workout.
    return find(view, id) != nullptr;
}

std::vector<std::string> QShellDevOpen::viewNames() {
    std::vector<std::string> out;
    // Gives "question:N", "game-info:ID" and plain "home", in table order.
    for (const auto& v : views()) out.push_back(std::string(v.name) + (v.id == Id::Question ? ":N" : v.id != Id::None ? ":ID" : ""));
    return out;
}

void QShellDevOpen::start() { startRoutine(run()); }

Routine QShellDevOpen::run() {
    // Managers are looked up afresh at each test, so the wait also covers ones that do not exist
    // yet.
    co_await until([] {
        QFirebaseManager* gate = QManagers::QFM.get();
        return gate && gate->isInitialized() && QManagers::QAUTH;
    });
    co_await nextFrame();  // the gate's own step: a stored user is signed in there
    // Tested after the extra frame, since before it a stored user could still be missing and an
    // anonymous sign-in would be started instead.
    if (QAuthManager* auth = QManagers::QAUTH.get(); auth && !auth->currentUser) {
        Log::info("Developer option: signing in anonymously");
        auth->signInAnonymously();
    }
    // An empty view means the sign-in was the whole job.
    if (view.empty()) co_return;
    co_await until([] {
        QUIManager* ui = QManagers::QUIM.get();
        // A missing UI manager ends the wait instead of holding it for good; open then logs the
        // failure. With a manager, a weekday below 0 means waiting on.
        return !ui || ui->firstSnapshotWeekday() >= 0;
    });
    co_await nextFrame();
    open(view);
}

bool QShellDevOpen::open(const std::string& name) {
    QUIManager* ui = QManagers::QUIM.get();
    std::string id;
    const NamedView* v = find(name, id);
    // The id and managers needed for the target are checked before the view's function is called,
    // so a refused name leaves the screen as it was.
    if (!ui || !v) {
        Log::error("Developer option: no view named " + name);
        return false;
    }
    // These hold copies that live until the function returns, which keeps the pointers in Target
    // valid during the view's call.
    std::optional<GameModel> game;
    std::optional<WorkoutModel> workout;
    if (v->id == Id::Game) {
        // Without a preset manager the game stays empty and is reported like an unknown id.
        if (QGamePresetManager* presets = QManagers::QGPM.get()) game = presets->getModelById(id);
        if (!game) {
            Log::error("Developer option: no game " + id + " in the catalogue");
            return false;
        }
    }
    // The assignment runs for workout views alone, because && stops at the first test for the
    // others.
    if (v->id == Id::Workout && !(workout = workoutOf(id))) {
        Log::error("Developer option: no workout " + id + " in the catalogue");
        return false;
    }
    int question = 0;
    if (v->id == Id::Question) {
        auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), question);
        // "2" passes; "2a" leaves a rest, "-1" parses but is below the range, and "4" reaches the
        // limit.
        if (ec != std::errc() || end != id.data() + id.size() || question < 0 || question >= kQuestionCount) {
            Log::error("Developer option: no question " + Log::escaped(id) + " (0 to 3)");
            return false;
        }
    }
    Log::info("Developer option: opening " + name);
    v->open(*ui, Target{game ? &*game : nullptr, workout ? &*workout : nullptr, question});
    return true;
}
