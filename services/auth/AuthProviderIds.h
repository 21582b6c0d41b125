#pragma once
// Provider identifiers of the accounts service.
namespace services {

struct AuthProviderIds {
    static constexpr const char* Password = "password";
    static constexpr const char* Google = "google.com";
    static constexpr const char* Apple = "apple.com";
    static constexpr const char* Anonymous = "anonymous";
};

} // namespace services
