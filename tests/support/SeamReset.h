#pragma once
// Drops the registrations of core's seams and gives each a fresh in-memory stand-in, so that
// no test meets the managers or the records of the one before it.
#include "core/seams/IQBadgeManager.h"
#include "core/seams/IQEventManager.h"
#include "core/seams/IQRealtimeDB.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/IQWorkoutManager.h"
#include "core/seams/Seam.h"

namespace qtest {

template <class... I>
void resetSeams() {
    (Seam<I>::clear(), ...);
    (Seam<I>::resetFallback(), ...);
}

inline void resetCoreSeams() { resetSeams<IQUIManager, IQRealtimeDB, IQEventManager, IQWorkoutManager, IQBadgeManager>(); }

} // namespace qtest
