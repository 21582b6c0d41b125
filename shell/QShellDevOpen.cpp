#include "shell/QShellDevOpen.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "cloud/auth/QAuthManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

struct NamedView {
    std::string_view name;
    bool takesGameId;
    std::function<void(QUIManager&, const GameModel*)> open;
};

const std::array<NamedView, 8>& views() {
    static const std::array<NamedView, 8> table{{
        {"home", false, [](QUIManager& ui, const GameModel*) { ui.onHomeButtonClicked(); }},
        {"games", false, [](QUIManager& ui, const GameModel*) { ui.onGamesButtonClicked(); }},
        {"workouts", false, [](QUIManager& ui, const GameModel*) { ui.onWorkoutsButtonClicked(); }},
        {"lab", false, [](QUIManager& ui, const GameModel*) { ui.onLabButtonClicked(); }},
        {"settings", false, [](QUIManager& ui, const GameModel*) { ui.onSettingsButtonClicked(); }},
        {"game-info", true, [](QUIManager& ui, const GameModel* g) { ui.activateGameInfoViewModel(*g); }},
        {"how-to-play", true,
         [](QUIManager& ui, const GameModel* g) {
             ui.activateGameInfoViewModel(*g);
             ui.activateHowToPlayView(*g);
         }},
        {"offline", false, [](QUIManager& ui, const GameModel*) { ui.ControlOfflinePanel(true); }},
    }};
    return table;
}

// The view's entry and the game id after "name:".
const NamedView* find(const std::string& view, std::string& gameId) {
    const size_t colon = view.find(':');
    const std::string_view name = std::string_view(view).substr(0, colon);
    gameId = colon == std::string::npos ? std::string() : view.substr(colon + 1);
    for (const auto& v : views())
        if (v.name == name && v.takesGameId == (colon != std::string::npos) && (!v.takesGameId || !gameId.empty())) return &v;
    return nullptr;
}

} // namespace

QShellDevOpen* QShellDevOpen::build(const std::string& view) {
    auto* c = GameObject::create("QShellDevOpen")->addComponent<QShellDevOpen>();
    c->view = view;
    return c;
}

bool QShellDevOpen::isKnownView(const std::string& view) {
    std::string id;
    return find(view, id) != nullptr;
}

std::vector<std::string> QShellDevOpen::viewNames() {
    std::vector<std::string> out;
    for (const auto& v : views()) out.push_back(std::string(v.name) + (v.takesGameId ? ":ID" : ""));
    return out;
}

void QShellDevOpen::start() { startRoutine(run()); }

Routine QShellDevOpen::run() {
    co_await until([] {
        QFirebaseManager* gate = QManagers::QFM.get();
        return gate && gate->isInitialized() && QManagers::QAUTH;
    });
    co_await nextFrame();  // the gate's own step: a stored user is signed in there
    if (QAuthManager* auth = QManagers::QAUTH.get(); auth && !auth->currentUser) {
        Log::info("Developer option: signing in anonymously");
        auth->signInAnonymously();
    }
    if (view.empty()) co_return;
    co_await until([] {
        QUIManager* ui = QManagers::QUIM.get();
        return !ui || ui->firstSnapshotWeekday() >= 0;
    });
    co_await nextFrame();
    open(view);
}

bool QShellDevOpen::open(const std::string& name) {
    QUIManager* ui = QManagers::QUIM.get();
    std::string gameId;
    const NamedView* v = find(name, gameId);
    if (!ui || !v) {
        Log::error("Developer option: no view named " + name);
        return false;
    }
    std::optional<GameModel> game;
    if (v->takesGameId) {
        if (QGamePresetManager* presets = QManagers::QGPM.get()) game = presets->getModelById(gameId);
        if (!game) {
            Log::error("Developer option: no game " + gameId + " in the catalogue");
            return false;
        }
    }
    Log::info("Developer option: opening " + name);
    v->open(*ui, game ? &*game : nullptr);
    return true;
}
