#pragma once
// The one formatter for numbers shown to the user and for composite patterns. It follows
// the invariant culture (decimal point ".", group separator ",") whatever the app's language.
//
// Numeric formats:
//   custom   "0", "00", "0.0", "0.00", "#", "#.##", "#,0", "0%", "00\"%\"" ... : '0' is a
//            digit that is always shown, '#' one shown only when significant, '.' the
//            decimal point, ',' between digits turns on group separators, '%' multiplies
//            by 100, quoted text and \x are literal, other characters are copied.
//   standard "F"/"Fn" fixed decimals (2 by default), "N"/"Nn" the same with group
//            separators, "D"/"Dn" integers with at least n digits, "G" or "" the general
//            form (7 significant digits for float, 15 for double; exponent form for very
//            large or small values), "P"/"Pn" percent.
// Rounding is half away from zero on the value's shown digits (2.5 with "0" gives "3",
// 0.125f with "0.00" gives "0.13"); a value that rounds to zero shows no minus sign.
//
// Composite patterns: "{0:00}:{1:00}", "{0}%", "{0,5:0.0}" - each "{index[,width][:format]}"
// is replaced by the argument formatted with the format; "{{" and "}}" are literal braces.
// A bad pattern or a missing argument is copied as it stands, never thrown.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Kit {

class KitFormat {
public:
    using Arg = std::variant<int64_t, uint64_t, double, float, bool, std::string>;

    static std::string number(double v, std::string_view format = {});
    static std::string number(float v, std::string_view format = {});
    static std::string number(int64_t v, std::string_view format = {});
    static std::string number(uint64_t v, std::string_view format = {});
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, int64_t> &&
                 !std::is_same_v<I, uint64_t>)
    static std::string number(I v, std::string_view format = {}) {
        if constexpr (std::is_signed_v<I>) return number(static_cast<int64_t>(v), format);
        else return number(static_cast<uint64_t>(v), format);
    }

    static std::string composite(std::string_view pattern, std::initializer_list<Arg> args);
    template <class... A>
    static std::string compose(std::string_view pattern, const A&... args) {
        return composite(pattern, {toArg(args)...});
    }

    // One argument with an optional format, as composite() formats it.
    static std::string format(const Arg& a, std::string_view format = {});

private:
    template <class T>
    static Arg toArg(const T& v) {
        if constexpr (std::is_same_v<T, bool>) return Arg{v};
        else if constexpr (std::is_same_v<T, float>) return Arg{v};
        else if constexpr (std::is_floating_point_v<T>) return Arg{static_cast<double>(v)};
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) return Arg{static_cast<int64_t>(v)};
        else if constexpr (std::is_integral_v<T>) return Arg{static_cast<uint64_t>(v)};
        else if constexpr (std::is_enum_v<T>) return Arg{static_cast<int64_t>(v)};
        else return Arg{std::string(v)};
    }
};

}  // namespace Kit
