#pragma once
// Authorization error codes of the Apple sign-in plug-in (a failed plug-in task carries
// one as its TaskError::code).
namespace services {

enum class AppleAuthorizationErrorCode : int {
    Unknown = 1000,
    Canceled = 1001,
    InvalidResponse = 1002,
    NotHandled = 1003,
    Failed = 1004,
};

} // namespace services
