/*
 * Runs user accounts locally: sign-in, linking, reauthentication, password reset and deletion
 * against an accounts database, with one current user in memory. Public asynchronous calls copy
 * their arguments into work posted to the main-thread queue, which calls the matching Core
 * operation and settles the returned task. Core operations validate input, load a fresh record,
 * change it, write it back and only then update the current user. Failures travel as exceptions up
 * to the queue wrapper, which turns them into rejected tasks. Sign-out, disabling an account and
 * the plain getters act at once, without the queue.
 */
#include "services/auth/EmbeddedAuthService.h"

#include <sodium.h>

#include <deque>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/PrivateFiles.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "services/auth/AuthDatabase.h"
#include "services/auth/AuthProviderIds.h"
#include "services/auth/IdToken.h"
#include "services/auth/PasswordHasher.h"

namespace fs = std::filesystem;

namespace services {
namespace {

constexpr const char* kGoogleIssuer = "https://accounts.google.com";
constexpr const char* kAppleIssuer = "https://appleid.apple.com";
// Counted in code points, not bytes; see codePoints().
constexpr size_t kMinPasswordLength = 6;

// A copy of secret text that is wiped from memory when it goes.
struct Secret {
    std::string value;
    explicit Secret(std::string v) : value(std::move(v)) {}
    // Declaring the copy constructor suppresses the implicit move, so moving a Secret also copies
    // it. Each instance therefore owns its own buffer and wipes it in its own destructor.
    Secret(const Secret&) = default;
    Secret& operator=(const Secret&) = delete;
    ~Secret() {
        // sodium_memzero is used because an ordinary memset just before destruction may be
        // optimised away.
        if (!value.empty()) sodium_memzero(value.data(), value.size());
    }
};

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool validEmailForm(const std::string& e) {
    if (e.size() > 254) return false;
    size_t at = e.find('@');
    if (at == std::string::npos || at == 0 || at > 64 || at != e.rfind('@')) return false;
    std::string domain = e.substr(at + 1);
    if (domain.empty() || domain.front() == '.' || domain.back() == '.' || domain.front() == '-' ||
        domain.find('.') == std::string::npos || domain.find("..") != std::string::npos)
        return false;
    if (e.front() == '.' || e[at - 1] == '.') return false;
    // The unsigned type matters: as signed chars, bytes from 0x80 up would be negative and fail
    // the control-character test. As written, UTF-8 letters pass.
    for (unsigned char c : e) {
        if (c <= 0x20 || c == 0x7f) return false;
        switch (c) {
        case '(': case ')': case '<': case '>': case ',': case ';': case ':': case '\\': case '"': case '[': case ']':
            return false;
        default: break;
        }
    }
    return true;
}

// Counts the bytes that start a UTF-8 sequence, skipping continuation bytes of the form 10xxxxxx.
// "é" is C3 A9: C3 counts and A9 does not, so six of them are 12 bytes but meet the six-character
// password minimum.
size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string toHex(const unsigned char* p, size_t n) {
    // sodium_bin2hex also writes a terminating NUL, so the buffer has one extra character, removed
    // below. Four bytes need 9 characters and give 8 digits.
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), p, n);
    out.pop_back();
    return out;
}

std::string sha256Hex(const std::string& s) {
    unsigned char d[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(d, reinterpret_cast<const unsigned char*>(s.data()), s.size());
    return toHex(d, sizeof d);
}

std::string randomHex(size_t bytes) {
    std::vector<unsigned char> b(bytes);
    randombytes_buf(b.data(), b.size());
    return toHex(b.data(), b.size());
}

std::string randomBase64Url(size_t bytes) {
    std::vector<unsigned char> b(bytes);
    randombytes_buf(b.data(), b.size());
    // The library's length includes the terminating NUL: 32 bytes give 44 here and a code of 43
    // characters once the NUL is popped.
    std::string out(sodium_base64_encoded_len(bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(out.data(), out.size(), b.data(), b.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    out.pop_back();
    // The raw bytes are equivalent to the returned text, so they are wiped as well.
    sodium_memzero(b.data(), b.size());
    return out;
}

std::string randomUid() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string s(28, 'A');
    // randombytes_uniform gives 0 to 61 without modulo bias. The bound is 62 rather than sizeof
    // alphabet, which would count the terminating NUL.
    for (char& c : s) c = alphabet[randombytes_uniform(62)];
    return s;
}

// Marked noreturn so that a function such as signInWithCredential() may end in this call without a
// return statement.
[[noreturn]] void failWith(AuthErrorCode code) { throw AuthFailure(code); }

} // namespace

struct EmbeddedAuthService::Core {
    // Failed password attempts for one lower-case address. These live only in memory, so a restart
    // forgets them; a lockedUntilMs of 0 blocks nothing.
    struct Brake {
        int failures = 0;
        int64_t lockedUntilMs = 0;
    };

    // Must stay declared before hasher: members are initialised in declaration order, and hasher
    // takes its costs from these options.
    EmbeddedAuthOptions options;
    PasswordHasher hasher;
    AuthDatabase db;
    bool available = false;
    std::string dbPath;
    fs::path outbox;
    std::optional<IdToken::PublicKey> googleKey;
    std::optional<IdToken::PublicKey> appleKey;
    // A snapshot of the signed-in account, empty when nobody is. Operations reload the record by
    // uid instead of trusting this copy, and refresh it after a write.
    std::optional<AuthUser> current;
    std::deque<std::pair<AuthOperation, AuthErrorCode>> faults;
    std::unordered_map<std::string, Brake> brakes;
    std::map<std::string, std::shared_ptr<FederatedSignInFlow>> flows;

    // Each early return leaves available false, which makes queued operations fail with Failure.
    // Missing provider keys or a refused outbox do not stop the service; they only disable the
    // features that need them.
    explicit Core(EmbeddedAuthOptions o)
        : options(std::move(o)), hasher(options.passwordHashOpsLimit, options.passwordHashMemLimit) {
        // sodium_init returns 1 when the library was already initialised, so only a negative
        // result is an error.
        if (sodium_init() < 0) {
            engine::Log::error("Accounts service could not start its crypto library");
            return;
        }
        googleKey = readKey(options.googlePublicKeyHex, "Google");
        appleKey = readKey(options.applePublicKeyHex, "Apple");
        if (auto p = engine::Assets::writablePath(options.outboxFolder)) outbox = *p;
        else engine::Log::error("Accounts outbox folder refused");

        if (options.databasePath == ":memory:") {
            // An in-memory database has no file, so databasePath() reports "".
            dbPath.clear();
            available = db.open(":memory:");
        } else {
            fs::path p = options.databasePath.empty() ? engine::Assets::writableRoot() / "cloud" / "auth.sqlite"
                                                      : fs::path(options.databasePath);
            dbPath = p.string();
            available = db.open(dbPath);
        }
        if (!available) {
            engine::Log::error("Accounts service is unavailable: its database could not be opened");
            return;
        }
        restoreSession();
    }

    // Gives no key both for an empty setting and for a malformed one, but logs only the malformed
    // one, since leaving a provider unconfigured is normal. verifyToken() later answers
    // OperationNotAllowed in either case.
    static std::optional<IdToken::PublicKey> readKey(const std::string& hex, const char* provider) {
        if (hex.empty()) return std::nullopt;
        auto k = IdToken::key32FromHex(hex);
        if (!k) engine::Log::error(std::string(provider) + " ID token key in the settings is not 64 hexadecimal digits");
        return k;
    }

    // Brings back the account that was signed in when the app last ran. A session naming a deleted
    // or disabled account is cleared, so the next start does not meet it again. If a database call
    // throws a task error, the service starts signed out instead of failing construction.
    void restoreSession() {
        try {
            auto uid = db.sessionUid();
            if (!uid) return;
            auto rec = db.findByUid(*uid);
            if (!rec || rec->disabled) {
                engine::Log::warning("Stored session refers to no usable account; signed out");
                db.clearSession();
                return;
            }
            current = toUser(*rec);
        } catch (const engine::TaskException&) {
            current.reset();
        }
    }

    int64_t now() const { return engine::DeviceClock::utcNowMs(); }

    // Removes and returns the first queued fault that fits this operation. With SignIn and then
    // Any queued, a CreateUser call takes the Any entry and leaves SignIn waiting for a later
    // sign-in. Each fault fires once.
    std::optional<AuthErrorCode> takeFault(AuthOperation op) {
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (it->first == op || it->first == AuthOperation::Any) {
                AuthErrorCode c = it->second;
                faults.erase(it);
                return c;
            }
        }
        return std::nullopt;
    }

    // Copies only what the app may see; the password hash, the disabled flag and the last
    // authentication time stay in the record.
    static AuthUser toUser(const AccountRecord& r) {
        AuthUser u;
        u.uid = r.uid;
        u.displayName = r.displayName;
        u.email = r.email;
        u.isAnonymous = r.anonymous;
        u.creationTimestampMs = r.createdMs;
        u.lastSignInTimestampMs = r.lastSignInMs;
        // The app's list names each provider once, in the order of the record's entries.
        for (auto& p : r.providers)
            if (!u.hasProvider(p.providerId)) u.providerIds.push_back(p.providerId);
        return u;
    }

    // Operations work on a uid captured earlier, and the user may have signed out or switched
    // since. The comparison keeps such a late result from replacing a different current user.
    void refreshCurrent(const AccountRecord& r) {
        if (current && current->uid == r.uid) current = toUser(r);
    }

    // The common end of the sign-in paths that write to the database. It takes the record by
    // value, stamps it and stores it together with the session. Callers may pass a record with
    // other pending changes, such as a new provider entry or password hash, and rely on this write
    // to save them.
    SignInResult signInAs(AccountRecord rec, bool isNew, const std::string& providerId) {
        rec.lastSignInMs = now();
        rec.lastAuthMs = rec.lastSignInMs;
        // Account and session are written in one transaction so that the stored session does not
        // name an account that was not saved. current is set afterwards, so an exception here
        // leaves the previous user in place.
        db.transaction([&] {
            if (isNew) db.insert(rec);
            else db.update(rec);
            db.saveSession(rec.uid);
        });
        current = toUser(rec);
        return SignInResult{*current, isNew, providerId};
    }

    // Draws again if the uid is already taken; the caller inserts the record later.
    std::string newUid() {
        for (;;) {
            std::string uid = randomUid();
            if (!db.findByUid(uid)) return uid;
        }
    }

    // An empty uid is what the public methods capture when nobody is signed in, hence
    // NoSignedInUser. The returned record is a fresh copy: changes to it count only after
    // db.update().
    AccountRecord requireUser(const std::string& uid) {
        if (uid.empty()) failWith(AuthErrorCode::NoSignedInUser);
        auto rec = db.findByUid(uid);
        if (!rec) failWith(AuthErrorCode::UserNotFound);
        if (rec->disabled) failWith(AuthErrorCode::UserDisabled);
        return *rec;
    }

    void requireRecentLogin(const AccountRecord& r) const {
        // The limit itself still passes: with 300000 ms allowed, an age of 300000 is accepted and
        // 300001 is refused. lastAuthMs is renewed by signInAs(), link() and reauthenticate().
        if (now() - r.lastAuthMs > options.recentLoginMs) failWith(AuthErrorCode::RequiresRecentLogin);
    }

    static void checkEmail(const std::string& e) {
        if (e.empty()) failWith(AuthErrorCode::MissingEmail);
        if (!validEmailForm(e)) failWith(AuthErrorCode::InvalidEmail);
    }

    // Applies to passwords being set. Signing in checks only that the password is not empty, so a
    // short wrong one is reported as wrong and not as weak.
    static void checkNewPassword(const std::string& pw) {
        if (pw.empty()) failWith(AuthErrorCode::MissingPassword);
        if (codePoints(pw) < kMinPasswordLength) failWith(AuthErrorCode::WeakPassword);
    }

    std::string hashPassword(const std::string& pw) const {
        auto h = hasher.hash(pw);
        if (!h) {
            engine::Log::error("Password hashing failed (out of memory?)");
            failWith(AuthErrorCode::Failure);
        }
        return *h;
    }

    // Password guessing brake, per address.
    void checkBrake(const std::string& email) {
        auto it = brakes.find(email);
        // The comparison is strict, so attempts are allowed again at the very millisecond the lock
        // ends.
        if (it != brakes.end() && now() < it->second.lockedUntilMs) failWith(AuthErrorCode::TooManyRequests);
    }
    void noteFailure(const std::string& email) {
        Brake& b = brakes[email];
        // With a limit of 10, the tenth failure starts the lock and resets the count, so ten more
        // are allowed once it ends. A limit of 0 or less turns the brake off.
        if (++b.failures >= options.maxFailedSignIns && options.maxFailedSignIns > 0) {
            b.failures = 0;
            b.lockedUntilMs = now() + options.failedSignInLockoutMs;
            engine::Log::warning("Too many failed sign-ins for one address; further attempts are blocked for a while");
        }
    }

    // The account whose address and password these are.
    AccountRecord verifyPassword(const std::string& emailIn, const std::string& password) {
        checkEmail(emailIn);
        if (password.empty()) failWith(AuthErrorCode::MissingPassword);
        std::string email = lowerAscii(emailIn);
        checkBrake(email);
        const bool hide = options.emailEnumerationProtection;
        auto rec = db.findByEmail(email);
        if (!rec) {
            if (hide) {
                // Spends hashing work on an unknown address too, so that a quick answer does not
                // give away that no account exists.
                hasher.burn(password);
                failWith(AuthErrorCode::InvalidCredential);
            }
            failWith(AuthErrorCode::UserNotFound);
        }
        // An account without a password, such as one created through Google, counts as a wrong
        // password.
        if (rec->passwordHash.empty() || !hasher.verify(rec->passwordHash, password)) {
            noteFailure(email);
            failWith(hide ? AuthErrorCode::InvalidCredential : AuthErrorCode::WrongPassword);
        }
        // The right password clears earlier failures, even if the account then turns out to be
        // disabled.
        brakes.erase(email);
        if (rec->disabled) failWith(AuthErrorCode::UserDisabled);
        if (hasher.needsRehash(rec->passwordHash)) {
            // Moves the account to the current hash cost while the plain password is at hand. The
            // new hash exists only in the returned record, so the caller has to store it; both
            // callers do. If hashing fails, the old hash stays and the sign-in goes on.
            if (auto h = hasher.hash(password)) rec->passwordHash = *h;
        }
        return *rec;
    }

    // Chooses issuer, audience and key by provider, then lets IdToken check the token against
    // them. OAuth credentials are accepted only for Apple. The precise reason for a refusal goes
    // to the log, while the caller sees just InvalidCredential.
    IdTokenClaims verifyToken(const AuthCredential& c) const {
        IdToken::Expectation ex;
        const std::optional<IdToken::PublicKey>* key = nullptr;
        const char* label = "";
        if (c.kind() == AuthCredential::Kind::Google) {
            key = &googleKey;
            label = "Google";
            ex.issuer = kGoogleIssuer;
            ex.audience = options.googleClientId;
        } else if (c.kind() == AuthCredential::Kind::OAuth && c.providerId() == AuthProviderIds::Apple) {
            key = &appleKey;
            label = "Apple";
            ex.issuer = kAppleIssuer;
            ex.audience = options.appleClientId;
            if (c.rawNonce().empty()) {
                engine::Log::warning("Apple ID token refused: no nonce");
                failWith(AuthErrorCode::InvalidCredential);
            }
            // The token is compared with the SHA-256 hex digest of the nonce, while the credential
            // carries the raw nonce. No nonce expectation is set for Google.
            ex.nonceDigest = sha256Hex(c.rawNonce());
        } else {
            failWith(AuthErrorCode::OperationNotAllowed);
        }
        // Checked before the token is read, so a missing setting shows as OperationNotAllowed and
        // not as a bad credential.
        if (!*key || ex.audience.empty()) {
            engine::Log::error(std::string(label) + " sign-in is not configured (client id or token key missing)");
            failWith(AuthErrorCode::OperationNotAllowed);
        }
        ex.publicKey = **key;
        // ID tokens state their times in whole seconds, so the millisecond clock is divided down.
        ex.nowSeconds = now() / 1000;
        IdTokenClaims claims;
        IdToken::Check r = IdToken::verify(c.idToken(), ex, claims);
        if (r != IdToken::Check::Ok) {
            engine::Log::warning(std::string(label) + " ID token refused: " + IdToken::describe(r));
            failWith(AuthErrorCode::InvalidCredential);
        }
        return claims;
    }

    // --- operations -------------------------------------------------------------------

    SignInResult signInAnonymously() {
        if (current && current->isAnonymous) {
            if (auto rec = db.findByUid(current->uid); rec && !rec->disabled)
                return SignInResult{toUser(*rec), false, AuthProviderIds::Anonymous};
        }
        AccountRecord r;
        r.uid = newUid();
        r.anonymous = true;
        r.createdMs = now();
        return signInAs(std::move(r), true, AuthProviderIds::Anonymous);
    }

    SignInResult createUser(const std::string& emailIn, const std::string& password) {
        checkEmail(emailIn);
        checkNewPassword(password);
        std::string email = lowerAscii(emailIn);
        // Looked up before hashing, so a taken address does not cost a password hash.
        if (db.findByEmail(email)) failWith(AuthErrorCode::EmailAlreadyInUse);
        AccountRecord r;
        r.uid = newUid();
        r.email = email;
        r.passwordHash = hashPassword(password);
        r.createdMs = now();
        // The password provider has no outside subject, so the account's own uid fills that place
        // here and wherever a password is added.
        r.providers.push_back({AuthProviderIds::Password, r.uid});
        return signInAs(std::move(r), true, AuthProviderIds::Password);
    }

    SignInResult signInWithPassword(const std::string& email, const std::string& password) {
        return signInAs(verifyPassword(email, password), false, AuthProviderIds::Password);
    }

    // Finds the account in three steps: by the provider's subject, then by address, and otherwise
    // it creates one. The subject comes first because it identifies the provider account even
    // after its address has changed.
    SignInResult signInWithProviderToken(const AuthCredential& c) {
        IdTokenClaims claims = verifyToken(c);
        const std::string& pid = c.providerId();
        if (auto rec = db.findByProvider(pid, claims.subject)) {
            if (rec->disabled) failWith(AuthErrorCode::UserDisabled);
            return signInAs(*rec, false, pid);
        }
        std::string email = lowerAscii(claims.email);
        // A missing or malformed address does not stop the sign-in; the account is matched or
        // created without one.
        if (!validEmailForm(email)) email.clear();
        if (!email.empty()) {
            if (auto rec = db.findByEmail(email)) {
                // Joining an existing account needs the provider's word that the address is theirs.
                if (!claims.emailVerified || rec->hasProvider(pid))
                    failWith(AuthErrorCode::AccountExistsWithDifferentCredentials);
                if (rec->disabled) failWith(AuthErrorCode::UserDisabled);
                rec->providers.push_back({pid, claims.subject});
                // A name the account already has is kept; the provider's name only fills a gap.
                if (rec->displayName.empty()) rec->displayName = claims.name;
                rec->anonymous = false;
                return signInAs(*rec, false, pid);
            }
        }
        AccountRecord r;
        r.uid = newUid();
        r.email = email;
        r.displayName = claims.name;
        r.createdMs = now();
        r.providers.push_back({pid, claims.subject});
        return signInAs(std::move(r), true, pid);
    }

    SignInResult signInWithCredential(const AuthCredential& c) {
        switch (c.kind()) {
        case AuthCredential::Kind::EmailPassword: return signInWithPassword(c.email(), c.password());
        case AuthCredential::Kind::Google:
        case AuthCredential::Kind::OAuth: return signInWithProviderToken(c);
        case AuthCredential::Kind::None: break;
        }
        failWith(AuthErrorCode::InvalidCredential);
    }

    // Adds a sign-in method to an existing account, keeping its uid. An anonymous account becomes
    // a permanent one this way. The checks come before the single db.update(), so a refused link
    // leaves the stored record unchanged.
    SignInResult link(const std::string& uid, const AuthCredential& c) {
        AccountRecord rec = requireUser(uid);
        std::string pid = c.providerId();
        if (c.kind() == AuthCredential::Kind::EmailPassword) {
            checkEmail(c.email());
            checkNewPassword(c.password());
            if (rec.hasProvider(AuthProviderIds::Password)) failWith(AuthErrorCode::ProviderAlreadyLinked);
            std::string email = lowerAscii(c.email());
            // Finding this same account is allowed: a Google user may add a password under the
            // address already on the account.
            if (auto other = db.findByEmail(email); other && other->uid != rec.uid) failWith(AuthErrorCode::EmailAlreadyInUse);
            // Replaces any address the account had, unlike the provider branch below, which only
            // fills an empty one.
            rec.email = email;
            rec.passwordHash = hashPassword(c.password());
            rec.providers.push_back({AuthProviderIds::Password, rec.uid});
        } else if (c.kind() == AuthCredential::Kind::Google || c.kind() == AuthCredential::Kind::OAuth) {
            IdTokenClaims claims = verifyToken(c);
            if (rec.hasProvider(pid)) failWith(AuthErrorCode::ProviderAlreadyLinked);
            if (auto other = db.findByProvider(pid, claims.subject); other && other->uid != rec.uid)
                failWith(AuthErrorCode::CredentialAlreadyInUse);
            std::string email = lowerAscii(claims.email);
            if (!validEmailForm(email)) email.clear();
            if (!email.empty()) {
                // Checked even when the account keeps its own address: a token whose address
                // belongs to another account is refused.
                if (auto other = db.findByEmail(email); other && other->uid != rec.uid)
                    failWith(AuthErrorCode::EmailAlreadyInUse);
            }
            if (rec.email.empty()) rec.email = email;
            if (rec.displayName.empty()) rec.displayName = claims.name;
            rec.providers.push_back({pid, claims.subject});
        } else {
            failWith(AuthErrorCode::InvalidCredential);
        }
        rec.anonymous = false;
        // Proving a new credential counts as a recent login, so updateEmail() or deleteUser() may
        // follow directly. lastSignInMs stays as it was.
        rec.lastAuthMs = now();
        db.update(rec);
        refreshCurrent(rec);
        return SignInResult{toUser(rec), false, pid};
    }

    // Renews the recent-login window without changing who is signed in or the last sign-in time.
    // The credential must belong to this very account; a valid one for another account gives
    // UserMismatch.
    void reauthenticate(const std::string& uid, const AuthCredential& c) {
        AccountRecord rec = requireUser(uid);
        if (c.kind() == AuthCredential::Kind::EmailPassword) {
            AccountRecord proven = verifyPassword(c.email(), c.password());
            if (proven.uid != rec.uid) failWith(AuthErrorCode::UserMismatch);
            // The proven record may carry a rehashed password, which would be lost if the record
            // loaded first were written back.
            rec = proven;
        } else if (c.kind() == AuthCredential::Kind::Google || c.kind() == AuthCredential::Kind::OAuth) {
            IdTokenClaims claims = verifyToken(c);
            auto owner = db.findByProvider(c.providerId(), claims.subject);
            if (!owner || owner->uid != rec.uid) failWith(AuthErrorCode::UserMismatch);
        } else {
            failWith(AuthErrorCode::InvalidCredential);
        }
        rec.lastAuthMs = now();
        db.update(rec);
        refreshCurrent(rec);
    }

    void updateDisplayName(const std::string& uid, const std::string& name) {
        AccountRecord rec = requireUser(uid);
        rec.displayName = name;
        db.update(rec);
        refreshCurrent(rec);
    }

    void updateEmail(const std::string& uid, const std::string& emailIn) {
        AccountRecord rec = requireUser(uid);
        checkEmail(emailIn);
        std::string email = lowerAscii(emailIn);
        // The same address in another letter case is no change, so it succeeds without a recent
        // login and without a write.
        if (email == rec.email) return;
        requireRecentLogin(rec);
        if (auto other = db.findByEmail(email); other && other->uid != rec.uid) failWith(AuthErrorCode::EmailAlreadyInUse);
        rec.email = email;
        db.update(rec);
        refreshCurrent(rec);
    }

    void updatePassword(const std::string& uid, const std::string& password) {
        AccountRecord rec = requireUser(uid);
        checkNewPassword(password);
        requireRecentLogin(rec);
        // Password sign-in finds accounts by address, so a password on an account without one
        // could not be used.
        if (rec.email.empty()) failWith(AuthErrorCode::MissingEmail);
        rec.passwordHash = hashPassword(password);
        // An account that began with Google or Apple gains the password provider here and keeps
        // the others.
        if (!rec.hasProvider(AuthProviderIds::Password)) rec.providers.push_back({AuthProviderIds::Password, rec.uid});
        rec.anonymous = false;
        db.update(rec);
        refreshCurrent(rec);
    }

    // Creates a one-time code, stores its hash and writes the mail as a JSON file in the outbox
    // folder.
    void sendPasswordReset(const std::string& emailIn) {
        checkEmail(emailIn);
        std::string email = lowerAscii(emailIn);
        auto rec = db.findByEmail(email);
        if (!rec) {
            // Finishes as a success, so the caller is not told that the address is unknown.
            if (options.emailEnumerationProtection) return;
            failWith(AuthErrorCode::UserNotFound);
        }
        if (outbox.empty()) failWith(AuthErrorCode::Failure);
        Secret code(randomBase64Url(32));
        // The database gets only this hash, so the code itself cannot be read back from it.
        // confirmPasswordReset() hashes what the user enters and looks for the same value.
        std::string codeHash = sha256Hex(code.value);
        int64_t created = now();
        int64_t expires = created + options.resetCodeLifetimeMs;
        // Stored before the mail is written, so a mail in the outbox does not hold a code the
        // database has yet to learn. If writing the mail fails, the entry is deleted again.
        db.storeResetCode(codeHash, rec->uid, expires);

        nlohmann::ordered_json mail;
        mail["to"] = email;
        mail["subject"] = "Reset your password for Quorvel";
        mail["body"] = "Hello,\n\nUse this code to reset your Quorvel password for your " + email +
                       " account:\n\n" + code.value +
                       "\n\nIf you didn't ask to reset your password, you can ignore this email.\n\nThanks,\n\nYour Quorvel team";
        mail["resetCode"] = code.value;
        mail["createdAtMs"] = created;
        mail["expiresAtMs"] = expires;
        Secret text(mail.dump(2));
        mail.clear();

        // The random suffix of 8 hex digits keeps apart two mails created in the same millisecond.
        const fs::path file = outbox / (std::to_string(created) + "-" + randomHex(4) + ".json");
        if (!engine::PrivateFiles::write(file, text.value)) {
            db.deleteResetCode(codeHash);
            engine::Log::error("Password reset mail could not be written to the outbox");
            failWith(AuthErrorCode::Failure);
        }
        engine::Log::info("Password reset mail written to the outbox");
    }

    // Sets a new password by means of a mailed code. It does not sign the user in or renew the
    // recent-login window.
    void confirmPasswordReset(const std::string& code, const std::string& password) {
        if (code.empty()) failWith(AuthErrorCode::InvalidActionCode);
        // Checked before the code is looked up, so a password that is too weak does not use the
        // code up.
        checkNewPassword(password);
        std::string codeHash = sha256Hex(code);
        auto rc = db.findResetCode(codeHash);
        if (!rc) failWith(AuthErrorCode::InvalidActionCode);
        // A code is already expired at its exact expiry time: one created at 1000 with a lifetime
        // of 3600000 ms works up to 3600999.
        if (now() >= rc->expiresMs) {
            db.deleteResetCode(codeHash);
            failWith(AuthErrorCode::ExpiredActionCode);
        }
        auto rec = db.findByUid(rc->uid);
        if (!rec) failWith(AuthErrorCode::InvalidActionCode);
        if (rec->disabled) failWith(AuthErrorCode::UserDisabled);
        rec->passwordHash = hashPassword(password);
        if (!rec->hasProvider(AuthProviderIds::Password)) rec->providers.push_back({AuthProviderIds::Password, rec->uid});
        rec->anonymous = false;
        // Done in one transaction so that the new password and the end of the code belong
        // together; otherwise the code could remain usable after the change.
        db.transaction([&] {
            db.update(*rec);
            db.deleteResetCode(codeHash);
        });
        // Lifts a lock caused by wrong guesses, so the user can sign in with the new password at
        // once.
        brakes.erase(rec->email);
        refreshCurrent(*rec);
    }

    std::vector<std::string> fetchProviders(const std::string& emailIn) {
        checkEmail(emailIn);
        // An empty list is also the answer for an unknown address, so callers cannot tell the two
        // cases apart.
        if (options.emailEnumerationProtection) return {};
        auto rec = db.findByEmail(lowerAscii(emailIn));
        if (!rec) return {};
        return toUser(*rec).providerIds;
    }

    void deleteUser(const std::string& uid) {
        AccountRecord rec = requireUser(uid);
        requireRecentLogin(rec);
        db.remove(rec.uid);
        // Reset only after the removal succeeded, and only if this account is still the current
        // one.
        if (current && current->uid == rec.uid) current.reset();
        engine::Log::info("Account deleted: " + rec.uid);
    }
};

namespace {

using Core = EmbeddedAuthService::Core;

// Runs work(core) from the main-thread queue and completes the task with its outcome.
template <class T, class Work>
engine::Task<T> runQueued(const std::shared_ptr<Core>& core, AuthOperation op, Work work) {
    engine::Promise<T> p;
    // Queued work does not keep the service alive. If the service is destroyed before the work
    // runs, the lock below fails and the task is rejected instead of touching a dead Core.
    std::weak_ptr<Core> weak = core;
    engine::MainThread::post([weak, p, op, work = std::move(work)]() mutable {
        auto c = weak.lock();
        if (!c) {
            p.reject(AuthError::make(AuthErrorCode::Failure));
            return;
        }
        // Comes before the availability check, so a requested fault shows up even when the
        // database is not open.
        if (auto f = c->takeFault(op)) {
            p.reject(AuthError::make(*f));
            return;
        }
        if (!c->available) {
            p.reject(AuthError::make(AuthErrorCode::Failure));
            return;
        }
        try {
            // A void operation has no value to hand over, so the promise is resolved without one.
            if constexpr (std::is_void_v<T>) {
                work(*c);
                p.resolve();
            } else {
                p.resolve(work(*c));
            }
        } catch (const engine::TaskException& e) {
            p.reject(e.error());
        } catch (const std::exception& e) {
            engine::Log::error(std::string("Accounts service failure: ") + e.what());
            p.reject(AuthError::make(AuthErrorCode::Failure));
        }
    });
    return p.task();
}

} // namespace

// The database is opened and the stored session restored right here, so currentUser() and
// isAvailable() give their real answers as soon as the object exists.
EmbeddedAuthService::EmbeddedAuthService(EmbeddedAuthOptions options)
    : core_(std::make_shared<Core>(std::move(options))) {}

EmbeddedAuthService::~EmbeddedAuthService() = default;

// Returns a copy, which does not follow later changes. A queued operation shows here only after it
// has run.
std::optional<AuthUser> EmbeddedAuthService::currentUser() const { return core_->current; }

engine::Task<SignInResult> EmbeddedAuthService::signInAnonymously() {
    return runQueued<SignInResult>(core_, AuthOperation::SignInAnonymously, [](Core& c) { return c.signInAnonymously(); });
}

engine::Task<SignInResult> EmbeddedAuthService::createUserWithEmailAndPassword(const std::string& email,
                                                                               const std::string& password) {
    // The password travels to the queue inside a Secret, so the copies held by the closure are
    // wiped when they are destroyed.
    return runQueued<SignInResult>(core_, AuthOperation::CreateUser, [email, pw = Secret(password)](Core& c) {
        return c.createUser(email, pw.value);
    });
}

engine::Task<SignInResult> EmbeddedAuthService::signInWithEmailAndPassword(const std::string& email,
                                                                           const std::string& password) {
    return runQueued<SignInResult>(core_, AuthOperation::SignIn, [email, pw = Secret(password)](Core& c) {
        return c.signInWithPassword(email, pw.value);
    });
}

engine::Task<SignInResult> EmbeddedAuthService::signInWithCredential(const AuthCredential& credential) {
    return runQueued<SignInResult>(core_, AuthOperation::SignIn,
                                   [credential](Core& c) { return c.signInWithCredential(credential); });
}

// Does not use runQueued() because the result arrives in a second step: the provider's flow first
// delivers a credential, possibly much later, and only then does the sign-in run.
engine::Task<SignInResult> EmbeddedAuthService::signInWithProvider(const FederatedProviderData& provider) {
    engine::Promise<SignInResult> p;
    std::weak_ptr<Core> weak = core_;
    engine::MainThread::post([weak, p, provider]() mutable {
        auto c = weak.lock();
        if (!c) return p.reject(AuthError::make(AuthErrorCode::Failure));
        if (auto f = c->takeFault(AuthOperation::SignInWithProvider)) return p.reject(AuthError::make(*f));
        if (!c->available) return p.reject(AuthError::make(AuthErrorCode::Failure));
        // The flow is looked up when the work runs, not when the method is called. An unregistered
        // provider and one registered with a null flow both give OperationNotAllowed.
        auto it = c->flows.find(provider.providerId);
        if (it == c->flows.end() || !it->second) return p.reject(AuthError::make(AuthErrorCode::OperationNotAllowed));
        it->second->run(provider).then([weak, p](const engine::Task<AuthCredential>& t) mutable {
            // Locked anew because the service may have been destroyed while the flow was running.
            auto c = weak.lock();
            if (!c) return p.reject(AuthError::make(AuthErrorCode::Failure));
            if (t.isFaulted()) {
                const engine::TaskError* e = t.error();
                AuthErrorCode code = AuthError::codeOf(*e);
                // The provider's errors keep their text; codes that are not ours become a failure.
                if (code == AuthErrorCode::None || code != static_cast<AuthErrorCode>(e->code))
                    return p.reject(engine::TaskError{e->message, static_cast<int>(AuthErrorCode::Failure)});
                return p.reject(*e);
            }
            try {
                // From here on it is an ordinary credential sign-in. Faults queued for SignIn are
                // not consulted, since this operation has its own.
                p.resolve(c->signInWithCredential(t.result()));
            } catch (const engine::TaskException& ex) {
                p.reject(ex.error());
            } catch (const std::exception& ex) {
                engine::Log::error(std::string("Accounts service failure: ") + ex.what());
                p.reject(AuthError::make(AuthErrorCode::Failure));
            }
        });
    });
    return p.task();
}

engine::Task<SignInResult> EmbeddedAuthService::linkWithCredential(const AuthCredential& credential) {
    // The uid is taken at call time, not when the work runs. If the user signs out or switches in
    // between, the operation still applies to the account that asked for it. The other methods
    // that change the current account do the same.
    std::string uid = core_->current ? core_->current->uid : "";
    return runQueued<SignInResult>(core_, AuthOperation::Link,
                                   [uid, credential](Core& c) { return c.link(uid, credential); });
}

engine::Task<void> EmbeddedAuthService::reauthenticate(const AuthCredential& credential) {
    std::string uid = core_->current ? core_->current->uid : "";
    return runQueued<void>(core_, AuthOperation::Reauthenticate,
                           [uid, credential](Core& c) { c.reauthenticate(uid, credential); });
}

engine::Task<void> EmbeddedAuthService::updateDisplayName(const std::string& displayName) {
    std::string uid = core_->current ? core_->current->uid : "";
    return runQueued<void>(core_, AuthOperation::UpdateDisplayName,
                           [uid, displayName](Core& c) { c.updateDisplayName(uid, displayName); });
}

engine::Task<void> EmbeddedAuthService::updateEmail(const std::string& email) {
    std::string uid = core_->current ? core_->current->uid : "";
    return runQueued<void>(core_, AuthOperation::UpdateEmail, [uid, email](Core& c) { c.updateEmail(uid, email); });
}

engine::Task<void> EmbeddedAuthService::updatePassword(const std::string& password) {
    std::string uid = core_->current ? core_->current->uid : "";
    return runQueued<void>(core_, AuthOperation::UpdatePassword,
                           [uid, pw = Secret(password)](Core& c) { c.updatePassword(uid, pw.value); });
}

engine::Task<void> EmbeddedAuthService::sendPasswordResetEmail(const std::string& email) {
    return runQueued<void>(core_, AuthOperation::SendPasswordReset, [email](Core& c) { c.sendPasswordReset(email); });
}

engine::Task<void> EmbeddedAuthService::confirmPasswordReset(const std::string& code, const std::string& newPassword) {
    return runQueued<void>(core_, AuthOperation::ConfirmPasswordReset,
                           [code = Secret(code), pw = Secret(newPassword)](Core& c) {
                               c.confirmPasswordReset(code.value, pw.value);
                           });
}

engine::Task<std::vector<std::string>> EmbeddedAuthService::fetchProvidersForEmail(const std::string& email) {
    return runQueued<std::vector<std::string>>(core_, AuthOperation::FetchProviders,
                                               [email](Core& c) { return c.fetchProviders(email); });
}

engine::Task<void> EmbeddedAuthService::deleteUser() {
    std::string uid = core_->current ? core_->current->uid : "";
    return runQueued<void>(core_, AuthOperation::Delete, [uid](Core& c) { c.deleteUser(uid); });
}

// Takes effect at once, while operations already queued still run: a sign-in requested just before
// this call will set the current user again.
void EmbeddedAuthService::signOut() {
    // Cleared before the database is touched, so the app sees a signed-out state even if clearing
    // the stored session fails.
    core_->current.reset();
    if (!core_->available) return;
    try {
        core_->db.clearSession();
    } catch (const engine::TaskException&) {
        // logged by the database
    }
}

// Replaces an earlier flow for the same provider; passing null turns that provider's flow off.
void EmbeddedAuthService::setFederatedSignInFlow(const std::string& providerId, std::shared_ptr<FederatedSignInFlow> flow) {
    core_->flows[providerId] = std::move(flow);
}

bool EmbeddedAuthService::isAvailable() const { return core_->available; }
std::string EmbeddedAuthService::databasePath() const { return core_->dbPath; }
std::string EmbeddedAuthService::outboxPath() const { return core_->outbox.string(); }

// Faults wait in call order, and one stays queued until a matching operation runs.
void EmbeddedAuthService::failNext(AuthOperation op, AuthErrorCode code) { core_->faults.emplace_back(op, code); }

// Gives false when the service is unavailable or a database call throws a task error, and
// otherwise what the database reported.
bool EmbeddedAuthService::setUserDisabled(const std::string& uid, bool disabled) {
    if (!core_->available) return false;
    try {
        bool changed = core_->db.setDisabled(uid, disabled);
        // Disabling the signed-in account also ends its session, in memory and in the database.
        // Enabling it again does not bring the session back; the user has to sign in.
        if (disabled && core_->current && core_->current->uid == uid) {
            core_->current.reset();
            core_->db.clearSession();
        }
        return changed;
    } catch (const engine::TaskException&) {
        return false;
    }
}

} // namespace services
