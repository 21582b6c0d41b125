/*
 * Keeps accounts, their provider links, one remembered session and password-reset codes in SQLite.
 * open() obtains a connection with a checked schema; the finders then turn an account row and its
 * link rows into an AccountRecord, and the writers store such a record back as a row plus a
 * rewritten link list. All of them share one connection and its transaction depth, so a caller can
 * wrap several calls in transaction() and have them commit or roll back together. Finders and
 * writers report errors by throwing through fail(), while open() reports them by its return value.
 */
#include "services/auth/AuthDatabase.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/assets/PrivateFiles.h"
#include "engine/core/Log.h"
#include "services/auth/AuthError.h"

namespace fs = std::filesystem;

namespace services {
namespace {

// The constraints carry rules the methods rely on. A provider subject belongs to one account, and
// an account has at most one link per provider. seq grows as links are inserted and so records
// their order. CHECK(id = 1) limits the session table to a single row. UNIQUE on email still
// admits many accounts without an address, because SQLite treats NULLs as distinct.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  uid TEXT PRIMARY KEY NOT NULL,
  anonymous INTEGER NOT NULL,
  email TEXT UNIQUE,
  display_name TEXT NOT NULL DEFAULT '',
  password_hash TEXT,
  created_ms INTEGER NOT NULL,
  last_sign_in_ms INTEGER NOT NULL,
  last_auth_ms INTEGER NOT NULL,
  disabled INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS providers(
  seq INTEGER PRIMARY KEY,
  uid TEXT NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  provider_id TEXT NOT NULL,
  subject TEXT NOT NULL,
  UNIQUE(provider_id, subject),
  UNIQUE(uid, provider_id));
CREATE TABLE IF NOT EXISTS session(
  id INTEGER PRIMARY KEY CHECK(id = 1),
  uid TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reset_codes(
  code_hash TEXT PRIMARY KEY NOT NULL,
  uid TEXT NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  expires_ms INTEGER NOT NULL);
PRAGMA user_version = 1;
)sql";

// findOne() reads these columns by position, 0 for uid to 8 for disabled, so a change of order
// here must be made there too.
const char* kAccountColumns =
    "SELECT uid, anonymous, email, display_name, password_hash, created_ms, last_sign_in_ms, last_auth_ms, disabled "
    "FROM accounts ";

// A prepared statement that finalizes itself.
class Stmt {
public:
    // A failed prepare leaves the handle null, which sqlite3_finalize accepts, so the destructor
    // needs no check. Callers test ok() before binding.
    Stmt(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK; }
    ~Stmt() { sqlite3_finalize(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    bool ok() const { return ok_; }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call.
    // Indexes start at 1 for parameters but at 0 for result columns.
    void bind(int i, const std::string& v) { sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
    // Used for e-mail and password hash. Two accounts that both stored '' as e-mail would break
    // the UNIQUE rule, whereas two NULLs do not.
    void bindOrNull(int i, const std::string& v) {
        if (v.empty()) sqlite3_bind_null(s_, i);
        else bind(i, v);
    }
    void bind(int i, int64_t v) { sqlite3_bind_int64(s_, i, v); }
    int step() { return sqlite3_step(s_); }
    std::string text(int c) const {
        // The text is fetched before its length, so that sqlite3_column_bytes measures the same
        // UTF-8 form. A NULL column comes back as "", the reverse of bindOrNull().
        auto p = sqlite3_column_text(s_, c);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(s_, c))) : std::string();
    }
    int64_t integer(int c) const { return sqlite3_column_int64(s_, c); }
private:
    sqlite3_stmt* s_ = nullptr;
    bool ok_ = false;
};

} // namespace

AuthDatabase::~AuthDatabase() { close(); }

void AuthDatabase::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Call this before anything else uses the connection, because sqlite3_errmsg describes the most
// recent call. The detail goes to the log alone; the caller just sees the Failure code.
void AuthDatabase::fail(const char* what) {
    engine::Log::error(std::string("Accounts database error (") + what + "): " + (db_ ? sqlite3_errmsg(db_) : "not open"));
    throw AuthFailure(AuthErrorCode::Failure);
}

// throwOnError is false for the ROLLBACK issued by the transaction guard's destructor, where an
// exception would end the program.
void AuthDatabase::exec(const char* sql, bool throwOnError) {
    if (!db_) {
        if (throwOnError) fail("exec");
        return;
    }
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK && throwOnError) fail("exec");
}

bool AuthDatabase::openRaw(const std::string& path) {
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use this
    // object at the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (path != ":memory:") {
        // Created owner-only before the library opens it; its journal takes the same mode.
        if (!engine::PrivateFiles::prepareDatabase(path)) {
            engine::Log::error("Accounts database could not be created");
            return false;
        }
        flags |= SQLITE_OPEN_NOFOLLOW;
    }
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle. It supplies the message here and has to be
        // closed afterwards.
        engine::Log::error(std::string("Accounts database could not be opened: ") + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        close();
        return false;
    }
    // A lock held by another connection is waited for up to 2000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

bool AuthDatabase::createSchema() {
    char* err = nullptr;
    // Both settings belong to the connection and not to the file, so they are made at each open.
    // The first enforces the REFERENCES clauses; the second overwrites deleted content with zeros,
    // which matters for old password and code hashes.
    int rc = sqlite3_exec(db_, "PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON;", nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) return false;
    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) return false;
    // A file made by something else may hold tables of the same names but other columns.
    Stmt probe(db_, "SELECT uid, anonymous, email, display_name, password_hash, created_ms, last_sign_in_ms, "
                    "last_auth_ms, disabled FROM accounts LIMIT 1");
    Stmt probe2(db_, "SELECT seq, uid, provider_id, subject FROM providers LIMIT 1");
    Stmt probe3(db_, "SELECT code_hash, uid, expires_ms FROM reset_codes LIMIT 1");
    Stmt probe4(db_, "SELECT uid FROM session WHERE id = 1");
    // Preparing is enough as a test, since SQLite resolves table and column names then; the probes
    // are never stepped. They are needed because CREATE TABLE IF NOT EXISTS skips an existing
    // table whatever its columns are.
    return probe.ok() && probe2.ok() && probe3.ok() && probe4.ok();
}

// Tries the given file, then a fresh file at the same path once the old one is out of the way.
// True can also mean the in-memory fallback, whose accounts vanish when the connection closes.
bool AuthDatabase::open(const std::string& path) {
    close();
    path_ = path;
    if (path != ":memory:" && !engine::PrivateFiles::prepareDatabase(path)) {
        // A link or a file of another user where the file should be: nothing is opened there.
        engine::Log::error("Accounts database cannot be used; accounts are kept in memory for this run");
        // The recursion goes one level deep at most, because ":memory:" skips the file check.
        return open(":memory:");
    }
    if (!openRaw(path)) return false;
    if (createSchema()) return true;
    // The connection is closed first so that it no longer holds the file when the file is moved.
    // An in-memory store has nothing to move, so its failure is final.
    close();
    if (path == ":memory:") return false;
    // Keep the unreadable file for inspection and start with an empty store.
    auto aside = engine::PrivateFiles::moveDatabaseAside(path);
    engine::Log::error("Accounts database is not readable; it was moved aside and a new one was created");
    if (!aside) {
        engine::Log::error("Accounts database could not be moved aside");
        return false;
    }
    if (!openRaw(path)) return false;
    if (createSchema()) return true;
    close();
    engine::Log::error("Accounts database could not be created");
    return false;
}

// The where text is joined into the SQL, so it must be a fixed string from this class; looked-up
// values go in as ?1 and, if b is given, ?2. No match gives nullopt, while a read error throws.
std::optional<AccountRecord> AuthDatabase::findOne(const char* where, const std::string& a, const std::string* b) {
    if (!db_) fail("read");
    std::string sql = std::string(kAccountColumns) + where;
    Stmt s(db_, sql.c_str());
    if (!s.ok()) fail("prepare");
    s.bind(1, a);
    if (b) s.bind(2, *b);
    int rc = s.step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fail("read");
    AccountRecord r;
    r.uid = s.text(0);
    r.anonymous = s.integer(1) != 0;
    r.email = s.text(2);
    r.displayName = s.text(3);
    r.passwordHash = s.text(4);
    r.createdMs = s.integer(5);
    r.lastSignInMs = s.integer(6);
    r.lastAuthMs = s.integer(7);
    r.disabled = s.integer(8) != 0;
    // Links live in their own table and need a second query by uid, so r.uid must be set before
    // this call.
    loadProviders(r);
    return r;
}

void AuthDatabase::loadProviders(AccountRecord& a) {
    Stmt s(db_, "SELECT provider_id, subject FROM providers WHERE uid = ?1 ORDER BY seq");
    if (!s.ok()) fail("prepare");
    s.bind(1, a.uid);
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) a.providers.push_back({s.text(0), s.text(1)});
    if (rc != SQLITE_DONE) fail("read");
}

std::optional<AccountRecord> AuthDatabase::findByUid(const std::string& uid) { return findOne("WHERE uid = ?1", uid); }

std::optional<AccountRecord> AuthDatabase::findByEmail(const std::string& emailLower) {
    // Accounts without an address hold NULL, so "" can match none of them. The comparison is
    // case-sensitive, hence the need for a lower-case argument.
    if (emailLower.empty()) return std::nullopt;
    return findOne("WHERE email = ?1", emailLower);
}

std::optional<AccountRecord> AuthDatabase::findByProvider(const std::string& providerId, const std::string& subject) {
    // An unknown link makes the subquery NULL, and uid = NULL is never true, so the result is
    // nullopt.
    return findOne("WHERE uid = (SELECT uid FROM providers WHERE provider_id = ?1 AND subject = ?2)", providerId, &subject);
}

// Deletes and reinserts the links so that their new seq values follow the vector: {"password",
// "google.com"} is read back in that order. Run it inside a transaction, as writeAccount() does,
// or a failed insert would leave the account with part of its links.
void AuthDatabase::writeProviders(const AccountRecord& a) {
    {
        Stmt del(db_, "DELETE FROM providers WHERE uid = ?1");
        if (!del.ok()) fail("prepare");
        del.bind(1, a.uid);
        if (del.step() != SQLITE_DONE) fail("write");
    }
    for (auto& p : a.providers) {
        Stmt ins(db_, "INSERT INTO providers(uid, provider_id, subject) VALUES(?1, ?2, ?3)");
        if (!ins.ok()) fail("prepare");
        ins.bind(1, a.uid);
        ins.bind(2, p.providerId);
        ins.bind(3, p.subject);
        if (ins.step() != SQLITE_DONE) fail("write");
    }
}

void AuthDatabase::writeAccount(const char* sql, const AccountRecord& a) {
    if (!db_) fail("write");
    // The row and its links are saved together or not at all. Inside a caller's transaction this
    // joins that one and does not commit by itself.
    transaction([&] {
        Stmt s(db_, sql);
        if (!s.ok()) fail("prepare");
        s.bind(1, a.uid);
        s.bind(2, int64_t(a.anonymous ? 1 : 0));
        s.bindOrNull(3, a.email);
        s.bind(4, a.displayName);
        s.bindOrNull(5, a.passwordHash);
        s.bind(6, a.createdMs);
        s.bind(7, a.lastSignInMs);
        s.bind(8, a.lastAuthMs);
        s.bind(9, int64_t(a.disabled ? 1 : 0));
        if (s.step() != SQLITE_DONE) fail("write");
        writeProviders(a);
    });
}

void AuthDatabase::insert(const AccountRecord& a) {
    writeAccount("INSERT INTO accounts(uid, anonymous, email, display_name, password_hash, created_ms, "
                 "last_sign_in_ms, last_auth_ms, disabled) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                 a);
}

// The numbered parameters let this statement share the binding code with insert(), although uid,
// ?1, comes last in the text.
void AuthDatabase::update(const AccountRecord& a) {
    writeAccount("UPDATE accounts SET anonymous = ?2, email = ?3, display_name = ?4, password_hash = ?5, "
                 "created_ms = ?6, last_sign_in_ms = ?7, last_auth_ms = ?8, disabled = ?9 WHERE uid = ?1",
                 a);
}

void AuthDatabase::remove(const std::string& uid) {
    if (!db_) fail("write");
    transaction([&] {
        // The account row goes last because the other rows refer to it. The session table has no
        // foreign key, so no cascade would clear its row. An unknown uid deletes nothing and is no
        // error.
        for (const char* sql : {"DELETE FROM reset_codes WHERE uid = ?1", "DELETE FROM providers WHERE uid = ?1",
                                "DELETE FROM session WHERE uid = ?1", "DELETE FROM accounts WHERE uid = ?1"}) {
            Stmt s(db_, sql);
            if (!s.ok()) fail("prepare");
            s.bind(1, uid);
            if (s.step() != SQLITE_DONE) fail("write");
        }
    });
}

bool AuthDatabase::setDisabled(const std::string& uid, bool disabled) {
    if (!db_) fail("write");
    Stmt s(db_, "UPDATE accounts SET disabled = ?2 WHERE uid = ?1");
    if (!s.ok()) fail("prepare");
    s.bind(1, uid);
    s.bind(2, int64_t(disabled ? 1 : 0));
    if (s.step() != SQLITE_DONE) fail("write");
    // SQLite counts a matched row even if its value stays the same, so false means that no account
    // has this uid.
    return sqlite3_changes(db_) > 0;
}

std::optional<std::string> AuthDatabase::sessionUid() {
    if (!db_) fail("read");
    Stmt s(db_, "SELECT uid FROM session WHERE id = 1");
    if (!s.ok()) fail("prepare");
    int rc = s.step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fail("read");
    return s.text(0);
}

void AuthDatabase::saveSession(const std::string& uid) {
    if (!db_) fail("write");
    // The fixed id 1 makes a second save replace the first uid instead of adding a row.
    Stmt s(db_, "INSERT INTO session(id, uid) VALUES(1, ?1) ON CONFLICT(id) DO UPDATE SET uid = excluded.uid");
    if (!s.ok()) fail("prepare");
    s.bind(1, uid);
    if (s.step() != SQLITE_DONE) fail("write");
}

void AuthDatabase::clearSession() {
    if (!db_) fail("write");
    exec("DELETE FROM session");
}

void AuthDatabase::storeResetCode(const std::string& codeHash, const std::string& uid, int64_t expiresMs) {
    if (!db_) fail("write");
    // With both steps in one transaction, a failed insert brings the account's earlier code back.
    transaction([&] {
        Stmt del(db_, "DELETE FROM reset_codes WHERE uid = ?1");
        if (!del.ok()) fail("prepare");
        del.bind(1, uid);
        if (del.step() != SQLITE_DONE) fail("write");
        Stmt ins(db_, "INSERT INTO reset_codes(code_hash, uid, expires_ms) VALUES(?1, ?2, ?3)");
        if (!ins.ok()) fail("prepare");
        ins.bind(1, codeHash);
        ins.bind(2, uid);
        ins.bind(3, expiresMs);
        if (ins.step() != SQLITE_DONE) fail("write");
    });
}

// Expiry is returned but not checked here; the caller has to compare expiresMs with the current
// time.
std::optional<AuthDatabase::ResetCode> AuthDatabase::findResetCode(const std::string& codeHash) {
    if (!db_) fail("read");
    Stmt s(db_, "SELECT uid, expires_ms FROM reset_codes WHERE code_hash = ?1");
    if (!s.ok()) fail("prepare");
    s.bind(1, codeHash);
    int rc = s.step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fail("read");
    return ResetCode{s.text(0), s.integer(1)};
}

// A hash that is not stored counts as success, so the call can be repeated.
void AuthDatabase::deleteResetCode(const std::string& codeHash) {
    if (!db_) fail("write");
    Stmt s(db_, "DELETE FROM reset_codes WHERE code_hash = ?1");
    if (!s.ok()) fail("prepare");
    s.bind(1, codeHash);
    if (s.step() != SQLITE_DONE) fail("write");
}

} // namespace services
