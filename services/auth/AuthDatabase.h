#pragma once
// Storage of the embedded accounts service: accounts, provider links, the stored session
// and password-reset codes (kept only as SHA-256 hashes), in one SQLite file that only the
// owner may read or write. Every statement binds its values; nothing from outside is ever
// part of the SQL text. Failures throw AuthFailure(Failure) after a log line.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "services/auth/AccountRecord.h"

struct sqlite3;

namespace services {

class AuthDatabase {
public:
    AuthDatabase() = default;
    ~AuthDatabase();
    AuthDatabase(const AuthDatabase&) = delete;
    AuthDatabase& operator=(const AuthDatabase&) = delete;

    // Opens or creates the file (":memory:" for a store in memory). A file that is not a
    // readable accounts database is moved aside (kept, with a log line) and a fresh one made.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    std::optional<AccountRecord> findByUid(const std::string& uid);
    std::optional<AccountRecord> findByEmail(const std::string& emailLower);
    std::optional<AccountRecord> findByProvider(const std::string& providerId, const std::string& subject);
    void insert(const AccountRecord& a);
    // Writes every field and the provider list of an existing account.
    void update(const AccountRecord& a);
    void remove(const std::string& uid);
    bool setDisabled(const std::string& uid, bool disabled);

    std::optional<std::string> sessionUid();
    void saveSession(const std::string& uid);
    void clearSession();

    struct ResetCode {
        std::string uid;
        int64_t expiresMs = 0;
    };
    // Stores a code hash for the account, replacing its earlier codes.
    void storeResetCode(const std::string& codeHash, const std::string& uid, int64_t expiresMs);
    std::optional<ResetCode> findResetCode(const std::string& codeHash);
    void deleteResetCode(const std::string& codeHash);

    // Runs fn inside one transaction (rolled back when fn throws).
    template <class F>
    auto transaction(F&& fn) {
        struct Guard {
            AuthDatabase& db;
            bool outer;
            bool done = false;
            ~Guard() {
                --db.depth_;
                if (outer && !done) db.exec("ROLLBACK", false);
            }
        };
        const bool outer = depth_ == 0;
        if (outer) exec("BEGIN IMMEDIATE");
        ++depth_;
        Guard g{*this, outer};
        if constexpr (std::is_void_v<decltype(fn())>) {
            fn();
            if (outer) exec("COMMIT");
            g.done = true;
        } else {
            auto r = fn();
            if (outer) exec("COMMIT");
            g.done = true;
            return r;
        }
    }

private:
    bool openRaw(const std::string& path);
    bool createSchema();
    void exec(const char* sql, bool throwOnError = true);
    std::optional<AccountRecord> findOne(const char* sql, const std::string& a, const std::string* b = nullptr);
    void loadProviders(AccountRecord& a);
    // Binds every column of the account as ?1..?9 (uid first) and rewrites its providers.
    void writeAccount(const char* sql, const AccountRecord& a);
    void writeProviders(const AccountRecord& a);
    [[noreturn]] void fail(const char* what);

    sqlite3* db_ = nullptr;
    int depth_ = 0;
    std::string path_;
};

} // namespace services
