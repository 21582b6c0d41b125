#pragma once
// Which implementation stands behind each service interface. One slot per interface type;
// the app (or a test) sets them at start, code above services/ asks here. The realtime
// database defaults to the embedded one in the writable data folder.
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/core/Task.h"
#include "services/database/IRealtimeDatabase.h"

namespace services {

// Result of the start-up check of the cloud services.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther,
};

class Backends {
public:
    template <class T>
    static std::shared_ptr<T> get() {
        return std::static_pointer_cast<T>(slot(std::type_index(typeid(T))));
    }
    template <class T>
    static void set(std::shared_ptr<T> impl) {
        slot(std::type_index(typeid(T))) = std::move(impl);
    }
    // Drops every registered implementation (tests).
    static void clear();

    // The database set with set<IRealtimeDatabase>(), else the embedded one at
    // <writable>/cloud/rtdb.sqlite (made again when the writable folder has changed).
    static std::shared_ptr<IRealtimeDatabase> database();

    // The dependency check of the embedded services (secure random source, the owner-only
    // "cloud" folder in the writable data folder, the storage engine). It completes at the
    // start of the next frame (before that frame's start steps), never inside the call.
    static engine::Task<DependencyStatus> checkAndFixDependencies();
    // Tests: the result the next checks report (nullopt: check for real).
    static void setDependencyStatusOverride(std::optional<DependencyStatus> s);

private:
    static std::shared_ptr<void>& slot(std::type_index t);
    static DependencyStatus evaluateDependencies();
};

} // namespace services
