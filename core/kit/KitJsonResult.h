#pragma once
// The outcome of reading JSON text: the value read, or ok == false with the reason.
#include <string>

namespace Kit {

template <class T>
struct KitJsonResult {
    T value{};
    bool ok = true;
    std::string error;  // set when ok is false

    explicit operator bool() const { return ok; }
};

}  // namespace Kit
