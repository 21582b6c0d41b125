#pragma once
// The implementation behind one of the analytics-side interfaces: the one set with
// Backends::set<I>(), else an embedded E made here for the present writable data folder
// (and made again when that folder has changed, as each test has its own).
#include <filesystem>
#include <memory>

#include "engine/assets/Assets.h"
#include "services/Backends.h"

namespace services {

template <class I, class E>
class BackendSlot {
public:
    static std::shared_ptr<I> current() {
        auto set = Backends::get<I>();
        bool ours = set && made().lock() == set;
        if (set && !(ours && root() != engine::Assets::writableRoot())) return set;
        auto fresh = std::make_shared<E>();
        made() = fresh;
        root() = engine::Assets::writableRoot();
        Backends::set<I>(fresh);
        return fresh;
    }
    // The embedded implementation now in use, when it is the one made here.
    static std::shared_ptr<E> embedded() {
        auto set = current();
        return made().lock() == set ? std::static_pointer_cast<E>(set) : nullptr;
    }

private:
    static std::weak_ptr<I>& made() {
        static std::weak_ptr<I> m;
        return m;
    }
    static std::filesystem::path& root() {
        static std::filesystem::path r;
        return r;
    }
};

} // namespace services
