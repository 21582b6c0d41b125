#pragma once
// What a full Apple ID login asks for (flags, combined with |).
namespace services {

enum AppleLoginOptions : int {
    AppleLoginNone = 0,
    AppleLoginIncludeEmail = 1,
    AppleLoginIncludeFullName = 2,
};

} // namespace services
