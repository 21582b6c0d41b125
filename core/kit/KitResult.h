#pragma once
// The outcome of an operation on outside input: the value, or ok == false with the reason.
#include <string>

namespace Kit {

template <class T>
struct KitResult {
    T value{};
    bool ok = true;
    std::string error;  // set when ok is false

    explicit operator bool() const { return ok; }
};

}  // namespace Kit
