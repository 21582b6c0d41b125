#pragma once
// A credential handed to the accounts service: e-mail and password, a Google ID token, or
// an OAuth credential (Apple: identity token, raw nonce and authorization code). Secrets
// are wiped from memory when the credential is destroyed; never log or show them.
#include <string>

namespace services {

class AuthCredential {
public:
    enum class Kind { None, EmailPassword, Google, OAuth };

    static AuthCredential emailPassword(std::string email, std::string password);
    static AuthCredential google(std::string idToken, std::string accessToken = "");
    static AuthCredential oauth(std::string providerId, std::string idToken, std::string rawNonce,
                                std::string authorizationCode);

    AuthCredential() = default;
    AuthCredential(const AuthCredential&) = default;
    AuthCredential(AuthCredential&&) noexcept = default;
    AuthCredential& operator=(const AuthCredential& o);
    AuthCredential& operator=(AuthCredential&& o) noexcept;
    ~AuthCredential();

    Kind kind() const { return kind_; }
    // "password", "google.com" or the OAuth provider id ("apple.com").
    const std::string& providerId() const { return providerId_; }
    const std::string& email() const { return email_; }
    const std::string& password() const { return password_; }
    const std::string& idToken() const { return idToken_; }
    const std::string& accessToken() const { return accessToken_; }
    const std::string& rawNonce() const { return rawNonce_; }
    const std::string& authorizationCode() const { return authorizationCode_; }

private:
    void wipe();

    Kind kind_ = Kind::None;
    std::string providerId_;
    std::string email_;
    std::string password_;
    std::string idToken_;
    std::string accessToken_;
    std::string rawNonce_;
    std::string authorizationCode_;
};

} // namespace services
