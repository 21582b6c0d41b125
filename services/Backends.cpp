/*
 * Holds one type-erased slot per service interface in a process-wide registry and runs the
 * start-up check of the cloud services. The database slot fills itself on first request, and only
 * a database made here is ever replaced here. The registry has no lock, so its callers must stay
 * on one thread.
 */
#include "services/Backends.h"

#include <sodium.h>
#include <sqlite3.h>

#include <filesystem>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/PrivateFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/database/EmbeddedDatabase.h"

namespace fs = std::filesystem;

namespace services {
namespace {

struct Registry {
    // A slot filled through set<T> must be read through get<T> with the same T, since the key
    // alone decides the cast.
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots;
    std::weak_ptr<IRealtimeDatabase> defaultDb;  // the embedded database made here
    fs::path defaultDbRoot;
    std::optional<DependencyStatus> statusOverride;
};

Registry& reg() {
    static Registry r;
    return r;
}

} // namespace

// Indexing creates an empty slot for an unknown type, so get gives null for an interface that was
// not set.
std::shared_ptr<void>& Backends::slot(std::type_index t) { return reg().slots[t]; }

void Backends::clear() {
    // The status override is not touched here; it has to be reset on its own.
    reg().slots.clear();
    reg().defaultDb.reset();
    reg().defaultDbRoot.clear();
}

std::shared_ptr<IRealtimeDatabase> Backends::database() {
    auto db = get<IRealtimeDatabase>();
    Registry& r = reg();
    bool isDefault = db && r.defaultDb.lock() == db;
    // If the writable folder moves from A to B, a default made under A is replaced, while a
    // database set by the app is returned as it is.
    if (db && !(isDefault && r.defaultDbRoot != engine::Assets::writableRoot())) return db;
    auto made = std::make_shared<EmbeddedDatabase>();
    r.defaultDb = made;
    r.defaultDbRoot = engine::Assets::writableRoot();
    set<IRealtimeDatabase>(made);
    return made;
}

void Backends::setDependencyStatusOverride(std::optional<DependencyStatus> s) { reg().statusOverride = s; }

DependencyStatus Backends::evaluateDependencies() {
    // sodium_init gives 1 when it has already run, so only a negative result is a failure and
    // repeated checks pass.
    if (sodium_init() < 0) {
        engine::Log::error("Cloud services: no secure random source");
        return DependencyStatus::UnavailableMissing;
    }
    if (!engine::PrivateFiles::makeFolder(engine::Assets::writableRoot() / "cloud")) {
        engine::Log::error("Cloud services: the data folder is not writable");
        return DependencyStatus::UnavailableOther;
    }
    // SQLite codes its version as major * 1000000 + minor * 1000 + patch, so 3008000 means 3.8.0.
    if (sqlite3_libversion_number() < 3008000) return DependencyStatus::UnavailableInvalid;
    return DependencyStatus::Available;
}

engine::Task<DependencyStatus> Backends::checkAndFixDependencies() {
    // The checks run inside the call; only the delivery waits.
    DependencyStatus status = reg().statusOverride ? *reg().statusOverride : evaluateDependencies();
    struct Pending {
        engine::Promise<DependencyStatus> promise;
        engine::HookId frameHook = 0;
        engine::HookId shutdownHook = 0;
    };
    // Both hooks share this record because finish needs their ids, which exist only after each
    // addHook returns.
    auto p = std::make_shared<Pending>();
    auto finish = [p](bool deliver, DependencyStatus s) {
        engine::Engine::removeHook(p->frameHook);
        engine::Engine::removeHook(p->shutdownHook);
        if (deliver) p->promise.resolve(s);
    };
    const int64_t calledInFrame = engine::Time::frameCount;
    p->frameHook = engine::Engine::addHook(engine::Phase::Input, [finish, status, calledInFrame] {
        // A call made before this frame's Input phase would otherwise be answered in the same
        // frame: called in frame 10, it resolves in frame 11.
        if (engine::Time::frameCount > calledInFrame) finish(true, status);
    });
    // An engine reset before the next frame drops the check.
    p->shutdownHook = engine::Engine::addHook(engine::Phase::Shutdown, [finish, status] { finish(false, status); });
    return p->promise.task();
}

} // namespace services
