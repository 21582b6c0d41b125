#pragma once
// The realtime JSON-tree database as the cloud layer sees it. The embedded implementation
// (EmbeddedDatabase) works offline on one machine; a networked one can take its place.
//
// Ordering: every task completes, and every listener event arrives, from the main-thread
// queue in FIFO order, never inside the call that caused it. A write's task completes when
// the server has acknowledged it (offline: after the connection is back). Listeners get
// their first event on the next pump after attaching (also when the location is absent),
// then one event per change that alters their location's value, local writes included
// (before their acknowledgement); a write that changes nothing raises nothing. A listener
// refused by the access rules gets one error event and is dropped. A listener may remove
// itself from inside its callback.
//
// Paths: keys joined by "/"; see DbPath for the key rules. An invalid path or value, or
// invalid JSON, fails the operation before anything is written.
//
// Server values: ServerValue::timestamp() and ServerValue::increment(n) inside set and
// update values are resolved when the server applies the write (offline: at the flush).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Task.h"
#include "services/database/DataSnapshot.h"
#include "services/database/DatabaseError.h"

namespace services {

class DatabaseReference;

using ListenerId = uint64_t;

struct ValueEvent {
    DataSnapshot snapshot;
    std::optional<DatabaseError> error;  // set on the (last) event of a refused listener
    bool ok() const { return !error.has_value(); }
};
using ValueListener = std::function<void(const ValueEvent&)>;

struct TransactionResult {
    bool committed = false;  // false when the handler aborted
    DataSnapshot snapshot;   // the value after the transaction (or the one it aborted on)
};
// Gets the current value and returns the new one (null removes), or nullopt to abort.
// May run more than once when the value changes under it.
using TransactionHandler = std::function<std::optional<nlohmann::json>(const DataSnapshot& current)>;

class IRealtimeDatabase : public std::enable_shared_from_this<IRealtimeDatabase> {
public:
    virtual ~IRealtimeDatabase() = default;

    // References (the database must be owned by a std::shared_ptr).
    DatabaseReference rootReference();
    DatabaseReference reference(std::string_view path);

    // Local persistence of the offline queue; idempotent, callable on every start.
    virtual void setPersistenceEnabled(bool on) = 0;
    // The signed-in user whose rights the access rules apply (nullopt: nobody).
    virtual void setAuthUid(std::optional<std::string> uid) = 0;
    virtual std::optional<std::string> authUid() const = 0;

    virtual void goOnline() = 0;
    virtual void goOffline() = 0;
    virtual bool isConnected() const = 0;

    virtual engine::Task<void> set(std::string_view path, const nlohmann::json& value) = 0;
    virtual engine::Task<void> setRawJson(std::string_view path, std::string_view json) = 0;
    // children: an object from child path (relative, may hold "/") to value; each listed
    // child is replaced whole (null removes it), the others stay.
    virtual engine::Task<void> updateChildren(std::string_view path, const nlohmann::json& children) = 0;
    virtual engine::Task<void> remove(std::string_view path) = 0;
    // One read. Online: the server's value. Offline: the local view when the location is
    // cached (listened, read before, or kept by persistence), else it waits for the connection.
    virtual engine::Task<DataSnapshot> get(std::string_view path) = 0;
    virtual ListenerId addValueListener(std::string_view path, ValueListener fn) = 0;
    virtual bool removeValueListener(ListenerId id) = 0;
    // Applied atomically at the server, re-run when the value changed under it. Offline it
    // waits for the connection (and does not survive a restart).
    virtual engine::Task<TransactionResult> runTransaction(std::string_view path, TransactionHandler fn) = 0;
    // A new push key (made locally, so it also works offline).
    virtual std::string generatePushKey() = 0;
};

} // namespace services
