#pragma once
// A lazy sequence: nothing is read until it is walked, and every walk starts again from
// its source (so a walk sees the source as it is at that moment). Walk it with a range
// for, or copy it into a list with toVector().
//
// A sequence made from a named list refers to that list, which must outlive it; one made
// from a temporary keeps its own copy.
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kit {

template <class T>
class KitSeq {
public:
    using value_type = T;
    using Next = std::function<std::optional<T>()>;  // the next element, or none at the end

    explicit KitSeq(std::function<Next()> start) : start_(std::move(start)) {}

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;

        iterator() = default;
        explicit iterator(Next next) : next_(std::make_shared<Next>(std::move(next))) { advance(); }
        const T& operator*() const { return *cur_; }
        const T* operator->() const { return &*cur_; }
        iterator& operator++() { advance(); return *this; }
        void operator++(int) { advance(); }
        bool operator==(std::default_sentinel_t) const { return !cur_.has_value(); }

    private:
        void advance() { cur_ = (*next_)(); }
        std::shared_ptr<Next> next_;
        std::optional<T> cur_;
    };

    iterator begin() const { return iterator(start_()); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<T> toVector() const {
        std::vector<T> out;
        for (const T& v : *this) out.push_back(v);
        return out;
    }

private:
    std::function<Next()> start_;
};

namespace kit_seq_detail {

// Holds a source for a lazy sequence: a pointer to a named one, or an owned copy of a temporary.
template <class R>
std::shared_ptr<const std::remove_cvref_t<R>> hold(R&& r) {
    using S = std::remove_cvref_t<R>;
    if constexpr (std::is_lvalue_reference_v<R>) {
        return std::shared_ptr<const S>(std::shared_ptr<const S>{}, &r);
    } else {
        return std::make_shared<const S>(std::move(r));
    }
}

template <class R>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const R&>()))>;

}  // namespace kit_seq_detail

}  // namespace Kit
