#pragma once
// Operations on lists (std::vector) and sequences (anything a range for can walk, KitSeq
// included). Operations that return a list return a new one unless they say "in place";
// those that return a KitSeq are lazy (see KitSeq.h).
//
// Random picks use the engine's seeded generator; _Shuffle draws a fresh seed from it for
// a generator of its own, so every run with the same engine seed shuffles the same way.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/kit/KitFormat.h"
#include "core/kit/KitSeq.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace Kit {

class KitList {
public:
    // Callbacks of the stoppable _Each: set the flag to stop after this element.
    template <class T>
    using _EachAction = std::function<void(T, bool&)>;
    template <class T>
    using _EachActionIterate = std::function<void(T, int, bool&)>;

    // ---- Shuffles and random picks

    // In place, from the end downwards, with a generator of its own (seeded from the engine).
    template <class T>
    static void _Shuffle(std::vector<T>& list) {
        engine::Rng rng(engine::Random::freshSeed());
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = rng.range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    // The element at an engine-random index; none for an empty list.
    template <class T>
    static std::optional<T> _RandomItem(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
    }

    // randomCount elements at distinct random positions, in the order drawn; the whole list
    // in its order when randomCount is at least the count; empty for a count of 0 or below.
    template <class T>
    static std::vector<T> _RandomItems(const std::vector<T>& list, int randomCount) {
        const int count = static_cast<int>(list.size());
        if (count == 0 || randomCount >= count) return list;
        std::vector<T> out;
        if (randomCount <= 0) return out;
        std::vector<bool> drawn(list.size(), false);
        while (static_cast<int>(out.size()) < randomCount) {
            int p = engine::Random::range(0, count);
            if (drawn[static_cast<size_t>(p)]) continue;
            drawn[static_cast<size_t>(p)] = true;
            out.push_back(list[static_cast<size_t>(p)]);
        }
        return out;
    }

    // A random one of the source values that are not among the excluded ones; none when
    // every value is excluded.
    template <class R, class X>
    static std::optional<int> _GetRandomItemExcludeValues(const R& source, const X& ext) {
        std::vector<int> candidates;
        for (const auto& v : source)
            if (std::find(std::begin(ext), std::end(ext), v) == std::end(ext)) candidates.push_back(v);
        if (candidates.empty()) return std::nullopt;
        return candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
    }

    // The value at a random position that is not excluded; none when every position is.
    template <class X>
    static std::optional<int> _GetRandomItemExcludeIndex(const std::vector<int>& source, const X& ext) {
        std::vector<int> positions;
        for (int i = 0; i < static_cast<int>(source.size()); ++i)
            if (std::find(std::begin(ext), std::end(ext), i) == std::end(ext)) positions.push_back(i);
        if (positions.empty()) return std::nullopt;
        int p = positions[static_cast<size_t>(engine::Random::range(0, static_cast<int>(positions.size())))];
        return source[static_cast<size_t>(p)];
    }

    // ---- Walks

    // Calls fn for every element in index order. The count is read before each step, so
    // elements appended during the walk are visited. fn may take (element), (element,
    // index), (element, stop) or (element, index, stop); with a stop flag the walk ends
    // after the call that set it. Each call gets a copy of the element, so appending to the
    // list from fn is safe.
    template <class T, class F>
    static void _Each(const std::vector<T>& list, F&& fn) {
        for (size_t i = 0; i < list.size(); ++i) {
            T e = list[i];
            const int idx = static_cast<int>(i);
            if constexpr (std::is_invocable_v<F&, T&, int, bool&>) {
                bool stop = false;
                fn(e, idx, stop);
                if (stop) return;
            } else if constexpr (std::is_invocable_v<F&, T&, bool&> && !std::is_invocable_v<F&, T&, int>) {
                bool stop = false;
                fn(e, stop);
                if (stop) return;
            } else if constexpr (std::is_invocable_v<F&, T&, int>) {
                fn(e, idx);
            } else {
                fn(e);
            }
        }
    }

    // ---- Filters and slices

    template <class T, class P>
    static std::vector<T> _Where(const std::vector<T>& list, P pred) {
        std::vector<T> out;
        for (const T& e : list)
            if (pred(e)) out.push_back(e);
        return out;
    }

    template <class T>
    static std::vector<T> _Take(const std::vector<T>& list, int count) {
        if (count <= 0) return {};
        size_t n = std::min(list.size(), static_cast<size_t>(count));
        return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    }

    template <class T, class P>
    static std::vector<T> _TakeWhile(const std::vector<T>& list, P pred) {
        std::vector<T> out;
        for (const T& e : list) {
            if (!pred(e)) break;
            out.push_back(e);
        }
        return out;
    }

    template <class R>
    static auto _Skip(R&& source, int count) {
        using T = kit_seq_detail::ElementOf<R>;
        auto src = kit_seq_detail::hold(std::forward<R>(source));
        return KitSeq<T>([src, count] {
            auto it = std::begin(*src);
            auto end = std::end(*src);
            int skipped = 0;
            return typename KitSeq<T>::Next([it, end, skipped, count]() mutable -> std::optional<T> {
                while (skipped < count && it != end) { ++it; ++skipped; }
                if (it == end) return std::nullopt;
                T v = *it;
                ++it;
                return v;
            });
        });
    }

    // From the first element for which pred(element, index) is false to the end; the index
    // counts the skipped elements from 0.
    template <class R, class P>
    static auto _SkipWhile(R&& source, P pred) {
        using T = kit_seq_detail::ElementOf<R>;
        auto src = kit_seq_detail::hold(std::forward<R>(source));
        return KitSeq<T>([src, pred] {
            auto it = std::begin(*src);
            auto end = std::end(*src);
            bool yielding = false;
            int index = 0;
            return typename KitSeq<T>::Next([it, end, yielding, index, pred]() mutable -> std::optional<T> {
                while (!yielding && it != end) {
                    if (!pred(*it, index)) { yielding = true; break; }
                    ++it;
                    ++index;
                }
                if (it == end) return std::nullopt;
                T v = *it;
                ++it;
                return v;
            });
        });
    }

    // ---- Single elements

    template <class T>
    static const T& _First(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("KitList::_First of an empty list");
        return list.front();
    }
    template <class T>
    static const T& _Last(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("KitList::_Last of an empty list");
        return list.back();
    }
    template <class T>
    static std::optional<T> _FirstOrDefault(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list.front();
    }
    template <class T>
    static std::optional<T> _FirstOrDefault(const std::vector<T>* list) {
        return list ? _FirstOrDefault(*list) : std::nullopt;
    }
    template <class T>
    static std::optional<T> _LastOrDefault(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list.back();
    }
    template <class T>
    static std::optional<T> _LastOrDefault(const KitSeq<T>& seq) {
        std::optional<T> last;
        for (const T& v : seq) last = v;
        return last;
    }

    template <class T>
    static std::vector<T> _Reverse(const std::vector<T>& list) {
        return std::vector<T>(list.rbegin(), list.rend());
    }

    template <class T>
    static int _Count(const std::vector<T>& list) { return static_cast<int>(list.size()); }

    template <class R, class V>
    static bool _Contains(const R& collection, const V& value) {
        for (const auto& e : collection)
            if (e == value) return true;
        return false;
    }

    // In place.
    template <class T, class V>
    static void _AddAsFirst(std::vector<T>& list, V&& value) {
        list.insert(list.begin(), T(std::forward<V>(value)));
    }

    // ---- Sums

    // The 32-bit sum of integers (saturating at the 32-bit range), or the float sum of floats.
    template <class R>
    static auto _Sum(const R& source) {
        using E = kit_seq_detail::ElementOf<R>;
        if constexpr (std::is_floating_point_v<E>) {
            float s = 0;
            for (const auto& v : source) s += static_cast<float>(v);
            return s;
        } else {
            int64_t s = 0;
            for (const auto& v : source) s += static_cast<int64_t>(v);
            return saturate32(s);
        }
    }
    template <class R, class Sel>
    static auto _Sum(const R& source, Sel selector) {
        using E = kit_seq_detail::ElementOf<R>;
        using V = std::remove_cvref_t<std::invoke_result_t<Sel&, const E&>>;
        if constexpr (std::is_floating_point_v<V>) {
            float s = 0;
            for (const auto& v : source) s += static_cast<float>(selector(v));
            return s;
        } else {
            int64_t s = 0;
            for (const auto& v : source) s += static_cast<int64_t>(selector(v));
            return saturate32(s);
        }
    }

    // ---- Combinations and conversions (lazy)

    template <class A, class B>
    static auto _Concat(A&& first, B&& second) {
        using T = kit_seq_detail::ElementOf<A>;
        auto a = kit_seq_detail::hold(std::forward<A>(first));
        auto b = kit_seq_detail::hold(std::forward<B>(second));
        return KitSeq<T>([a, b] {
            auto ia = std::begin(*a);
            auto ea = std::end(*a);
            auto ib = std::begin(*b);
            auto eb = std::end(*b);
            return typename KitSeq<T>::Next([ia, ea, ib, eb]() mutable -> std::optional<T> {
                if (ia != ea) { T v = *ia; ++ia; return v; }
                if (ib != eb) { T v = *ib; ++ib; return v; }
                return std::nullopt;
            });
        });
    }

    // Each element once, in order of first occurrence (missing elements count as one value).
    template <class R>
    static auto _Distinct(R&& source) {
        using T = kit_seq_detail::ElementOf<R>;
        auto src = kit_seq_detail::hold(std::forward<R>(source));
        return KitSeq<T>([src] {
            auto it = std::begin(*src);
            auto end = std::end(*src);
            auto seen = std::make_shared<std::vector<T>>();
            return typename KitSeq<T>::Next([it, end, seen]() mutable -> std::optional<T> {
                for (; it != end; ++it) {
                    if (std::find(seen->begin(), seen->end(), *it) != seen->end()) continue;
                    T v = *it;
                    seen->push_back(v);
                    ++it;
                    return v;
                }
                return std::nullopt;
            });
        });
    }

    template <class A, class B>
    static auto _Union(A&& first, B&& second) {
        return _Distinct(_Concat(std::forward<A>(first), std::forward<B>(second)));
    }

    // Floats to integers rounded to the nearest (halves to the even neighbour, saturating at
    // the 32-bit range), or integers to floats.
    template <class R>
    static auto _Cast(R&& source) {
        using E = kit_seq_detail::ElementOf<R>;
        using To = std::conditional_t<std::is_floating_point_v<E>, int, float>;
        auto src = kit_seq_detail::hold(std::forward<R>(source));
        return KitSeq<To>([src] {
            auto it = std::begin(*src);
            auto end = std::end(*src);
            return typename KitSeq<To>::Next([it, end]() mutable -> std::optional<To> {
                if (it == end) return std::nullopt;
                E v = *it;
                ++it;
                if constexpr (std::is_floating_point_v<E>) return roundHalfEven(static_cast<double>(v));
                else return static_cast<float>(v);
            });
        });
    }

    // A new list of the sequence's elements in order (a text gives its characters).
    template <class R>
    static auto _ToList(const R& source) {
        using T = kit_seq_detail::ElementOf<R>;
        std::vector<T> out;
        for (const auto& v : source) out.push_back(v);
        return out;
    }

    // ---- Text

    // The elements' texts joined with the separator (elements must be present).
    template <class T>
    static std::string _Join(const std::vector<T>& list, std::string_view separator) {
        return _ToStr(list, separator);
    }
    // The same; a missing element gives an empty text.
    template <class T>
    static std::string _ToStr(const std::vector<T>& list, std::string_view separator) {
        std::string out;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += separator;
            out += textOf(list[i]);
        }
        return out;
    }
    template <class T>
    static std::string _Implode(const std::vector<T>& list, std::string_view separator) {
        return _ToStr(list, separator);
    }

    // Writes the texts, one line each, to a file under the writable data folder (the path is
    // relative to it and may not leave it), replacing the file. False when refused or failed.
    static bool _Save(const std::vector<std::string>& list, const std::string& relativePath);

    // The text of one element, as _ToStr writes it.
    template <class E>
    static std::string textOf(const E& e) {
        if constexpr (IsOptional<E>::value) {
            return e ? textOf(*e) : std::string();
        } else if constexpr (std::is_pointer_v<E>) {
            return e ? textOf(*e) : std::string();
        } else if constexpr (std::is_same_v<E, std::string>) {
            return e;
        } else if constexpr (std::is_convertible_v<const E&, std::string_view>) {
            return std::string(std::string_view(e));
        } else if constexpr (std::is_same_v<E, bool>) {
            return e ? "True" : "False";
        } else if constexpr (std::is_same_v<E, char>) {
            return std::string(1, e);
        } else if constexpr (std::is_arithmetic_v<E>) {
            return KitFormat::number(e);
        } else if constexpr (std::is_enum_v<E>) {
            return KitFormat::number(static_cast<int64_t>(e));
        } else {
            return e.toString();
        }
    }

private:
    template <class T> struct IsOptional : std::false_type {};
    template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

    static int saturate32(int64_t s) {
        if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(s);
    }
    static int roundHalfEven(double v) {
        if (std::isnan(v)) return 0;
        double r = std::nearbyint(v);  // the default rounding mode: to nearest, ties to even
        if (r >= 2147483647.0) return std::numeric_limits<int>::max();
        if (r <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(r);
    }
};

}  // namespace Kit
