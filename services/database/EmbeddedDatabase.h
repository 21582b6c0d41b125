#pragma once
// The embedded realtime database: an in-process "server" whose tree lives in SQLite
// (DatabaseStore), and this app's client of it, with its local view, its offline queue
// and its listeners.
//
// Three versions of the tree, all immutable and shared: the server's; the server as this
// client last saw it (frozen while offline); and the local view (the seen server tree plus
// this client's unacknowledged writes, server values estimated with the device clock and
// the server offset). Listeners and offline reads see the local view. Online, a write is
// applied locally, then at the server (rules checked, server values resolved, stored and
// committed) and acknowledged. Offline, writes apply locally and wait in the queue
// (stored when persistence is on); on reconnect they reach the server in order.
//
// Everything runs on the main thread.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/database/DatabaseStore.h"
#include "services/database/DbWrite.h"
#include "services/database/IRealtimeDatabase.h"
#include "services/database/PushIdGenerator.h"

namespace services {

struct EmbeddedDatabaseOptions {
    // Empty: engine::Assets::writableRoot()/"cloud"/"rtdb.sqlite"; ":memory:" keeps nothing.
    std::filesystem::path file;
    bool startOnline = true;
    bool rulesEnabled = true;
    // fsync at every commit (survives power loss); otherwise commits survive a crash of the app.
    bool durableCommits = false;
    std::optional<uint64_t> pushIdSeed;
};

class EmbeddedDatabase : public IRealtimeDatabase {
public:
    explicit EmbeddedDatabase(EmbeddedDatabaseOptions o = {});
    ~EmbeddedDatabase() override;
    EmbeddedDatabase(const EmbeddedDatabase&) = delete;
    EmbeddedDatabase& operator=(const EmbeddedDatabase&) = delete;

    static std::filesystem::path defaultFile();

    void setPersistenceEnabled(bool on) override;
    bool persistenceEnabled() const { return persistence_; }
    void setAuthUid(std::optional<std::string> uid) override;
    std::optional<std::string> authUid() const override { return uid_; }
    void goOnline() override;
    void goOffline() override;
    bool isConnected() const override { return connected_; }

    engine::Task<void> set(std::string_view path, const nlohmann::json& value) override;
    engine::Task<void> setRawJson(std::string_view path, std::string_view json) override;
    engine::Task<void> updateChildren(std::string_view path, const nlohmann::json& children) override;
    engine::Task<void> remove(std::string_view path) override;
    engine::Task<DataSnapshot> get(std::string_view path) override;
    ListenerId addValueListener(std::string_view path, ValueListener fn) override;
    bool removeValueListener(ListenerId id) override;
    engine::Task<TransactionResult> runTransaction(std::string_view path, TransactionHandler fn) override;
    std::string generatePushKey() override;

    // ---- controls for tests and development ----
    void setRulesEnabled(bool on) { rules_ = on; }
    // The server's clock (ms since 1970); the default is the system's real clock. The
    // client measures its offset from the device clock again, as at a connection.
    void setServerClock(std::function<int64_t()> clock);
    void setServerTimeMs(int64_t fixedMs) {
        setServerClock([fixedMs] { return fixedMs; });
    }
    int64_t serverNowMs() const;

    // Fails the next `count` operations of the given kinds at or below a path, at the
    // server (a refused write is taken back from the local view).
    enum OpKind { Reads = 1, Writes = 2, Transactions = 4, AllOps = 7 };
    void failNext(std::string_view pathPrefix, int count, DatabaseErrorCode code, int kinds = Writes | Transactions);

    // While held, completions (write acknowledgements and failures, read results,
    // transaction results) wait here instead of landing; release them in any order.
    // Turning holding off releases the rest in order.
    struct HeldCompletion {
        uint64_t id;
        std::string kind;  // "write", "read", "transaction"
        std::string path;
    };
    void setHoldCompletions(bool hold);
    std::vector<HeldCompletion> heldCompletions() const;
    bool releaseCompletion(uint64_t id);
    void releaseAllCompletions();

    // Another client writing at the server: with that user's rights, or with none
    // (nullopt: an administrator, rules not applied). This client sees it when online.
    std::optional<DatabaseError> otherClientSet(std::string_view path, const nlohmann::json& value,
                                                std::optional<std::string> uid = std::nullopt);
    std::optional<DatabaseError> otherClientUpdate(std::string_view path, const nlohmann::json& children,
                                                   std::optional<std::string> uid = std::nullopt);
    std::optional<DatabaseError> otherClientRemove(std::string_view path, std::optional<std::string> uid = std::nullopt);

    // Inspection without rules: the server's tree and the local view.
    DataSnapshot serverValue(std::string_view path) const;
    DataSnapshot localValue(std::string_view path) const;
    size_t pendingWriteCount() const { return pending_.size(); }
    bool storedOnDisk() const { return !store_.inMemory(); }

private:
    using WriteDone = std::function<void(std::optional<DatabaseError>, const DbNodePtr& serverRoot)>;
    struct PendingWrite {
        DbWrite write;
        std::optional<std::string> uid;
        int64_t estimateMs = 0;          // server time as estimated when made
        std::optional<int64_t> rowId;    // its queue row, when stored
        WriteDone done;                  // none for writes restored from the queue
        const char* kind = "write";      // label of its completion
        int faultKind = Writes;
    };
    struct Listener {
        ListenerId id = 0;
        DbPath path;
        ValueListener fn;
        DbNodePtr last;
        bool info = false;
        bool active = true;   // false once removed
        bool dead = false;    // refused: waiting for its error event
    };
    struct Fault {
        DbPath prefix;
        int remaining;
        DatabaseErrorCode code;
        int kinds;
    };
    struct Held {
        uint64_t id;
        std::string kind;
        std::string path;
        std::function<void()> fire;
    };
    struct TxState;

    engine::Task<void> write(std::optional<DbWrite> w, const DatabaseError& err);
    std::optional<DatabaseError> submit(DbWrite w, WriteDone done, const char* kind, int faultKind);
    std::optional<DatabaseError> sendToServer(PendingWrite& pw);
    void syncWithServer();
    void rebuildLocal(bool valueUnchanged);
    void notifyListeners();
    void notifyInfo();
    DbNodePtr infoTree() const;
    void postEvent(const std::shared_ptr<Listener>& l, DataSnapshot snap);
    void postError(const std::shared_ptr<Listener>& l, DatabaseError err);
    void complete(const char* kind, const std::string& path, std::function<void()> fire);
    std::optional<DatabaseError> takeFault(const std::vector<DbPath>& paths, int kind);
    bool cached(const DbPath& p) const;
    void markSynced(const DbPath& p);
    int64_t estimateNowMs() const;
    std::optional<DatabaseError> applyAsOtherClient(std::optional<DbWrite> w, const DatabaseError& err,
                                                    const std::optional<std::string>& uid);
    void startTransaction(const std::shared_ptr<TxState>& tx);
    void transactionStep(const std::shared_ptr<TxState>& tx);
    void transactionCommit(const std::shared_ptr<TxState>& tx, DbNodePtr seen, nlohmann::json value);

    DatabaseStore store_;
    DbNodePtr server_;
    DbNodePtr known_;
    DbNodePtr local_;
    std::deque<PendingWrite> pending_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::vector<DbPath> synced_;
    std::vector<Fault> faults_;
    std::vector<Held> held_;
    std::vector<std::function<void()>> waiting_;  // reads and transactions waiting for the connection
    std::optional<std::string> uid_;
    std::function<int64_t()> serverClock_;
    PushIdGenerator pushIds_;
    int64_t serverOffsetMs_ = 0;
    bool connected_ = true;
    bool persistence_ = false;
    bool rules_ = true;
    bool hold_ = false;
    ListenerId nextListener_ = 0;
    uint64_t nextHeld_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
