#pragma once
// The outcome of reading JSON text: the value read, or ok == false with the reason.
#include "core/kit/KitResult.h"

namespace Kit {

template <class T>
using KitJsonResult = KitResult<T>;

}  // namespace Kit
