/*
 * Builds credentials for e-mail, Google and OAuth sign-in and erases their secrets when they are
 * overwritten or destroyed. Each factory fills just the fields its kind uses and leaves the others
 * empty, so a reader should branch on kind() first. Both assignments and the destructor go through
 * wipe().
 */
#include "services/auth/AuthCredential.h"

#include <sodium.h>

#include "services/auth/AuthProviderIds.h"

namespace services {
namespace {
// The zeroing must come before clear(), which sets the size to 0. sodium_memzero is used because a
// compiler may drop an ordinary fill of memory that is not read again.
void wipeString(std::string& s) {
    if (!s.empty()) sodium_memzero(s.data(), s.size());
    s.clear();
}
} // namespace

AuthCredential AuthCredential::emailPassword(std::string email, std::string password) {
    AuthCredential c;
    c.kind_ = Kind::EmailPassword;
    c.providerId_ = AuthProviderIds::Password;
    c.email_ = std::move(email);
    c.password_ = std::move(password);
    return c;
}

AuthCredential AuthCredential::google(std::string idToken, std::string accessToken) {
    AuthCredential c;
    c.kind_ = Kind::Google;
    c.providerId_ = AuthProviderIds::Google;
    c.idToken_ = std::move(idToken);
    c.accessToken_ = std::move(accessToken);
    return c;
}

AuthCredential AuthCredential::oauth(std::string providerId, std::string idToken, std::string rawNonce,
                                     std::string authorizationCode) {
    AuthCredential c;
    c.kind_ = Kind::OAuth;
    c.providerId_ = std::move(providerId);
    c.idToken_ = std::move(idToken);
    c.rawNonce_ = std::move(rawNonce);
    c.authorizationCode_ = std::move(authorizationCode);
    return c;
}

AuthCredential& AuthCredential::operator=(const AuthCredential& o) {
    if (this != &o) {
        // Old secrets are erased first, since string assignment could release their buffer with
        // the bytes still in it. Without the self check, this would destroy the values about to be
        // copied.
        wipe();
        kind_ = o.kind_;
        providerId_ = o.providerId_;
        email_ = o.email_;
        password_ = o.password_;
        idToken_ = o.idToken_;
        accessToken_ = o.accessToken_;
        rawNonce_ = o.rawNonce_;
        authorizationCode_ = o.authorizationCode_;
    }
    return *this;
}

AuthCredential& AuthCredential::operator=(AuthCredential&& o) noexcept {
    if (this != &o) {
        wipe();
        kind_ = o.kind_;
        providerId_ = std::move(o.providerId_);
        email_ = std::move(o.email_);
        password_ = std::move(o.password_);
        idToken_ = std::move(o.idToken_);
        accessToken_ = std::move(o.accessToken_);
        rawNonce_ = std::move(o.rawNonce_);
        authorizationCode_ = std::move(o.authorizationCode_);
    }
    return *this;
}

AuthCredential::~AuthCredential() { wipe(); }

// Kind, provider id and e-mail keep their values. A new secret field has to be added here and in
// both assignments.
void AuthCredential::wipe() {
    wipeString(password_);
    wipeString(idToken_);
    wipeString(accessToken_);
    wipeString(rawNonce_);
    wipeString(authorizationCode_);
}

} // namespace services
