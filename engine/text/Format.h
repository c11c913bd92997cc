#pragma once
// Composite formatting of the game's texts in the manner of the .NET runtime's string.Format,
// invariant culture: "{index[,alignment][:format]}", "{{" and "}}" escapes, the standard numeric
// formats (D, E, F, G, N, P, R, X, C with an optional precision) and simple custom ones ("0.0",
// "#,##0", "00", "0%"; sections with ';'; no custom exponent). bool prints "True"/"False"; a
// float without format prints 7 significant digits ("G7"), a double 15. A bad pattern (index
// out of range, unclosed or stray brace, a format that does not apply) is logged and the pattern
// is returned unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/BigInteger.h"

namespace engine {

using FormatArg = std::variant<bool, int32_t, int64_t, uint32_t, uint64_t, float, double, std::string, BigInteger>;
using FormatArgs = std::vector<FormatArg>;

std::string Format(std::string_view pattern, const FormatArgs& args);

// The text of one argument with a format string ("" for the default); nullopt when the
// format does not apply (for instance "D2" on a float). Logs nothing.
std::optional<std::string> TryFormatValue(const FormatArg& arg, std::string_view format);

// General forms: 7 significant digits for float, 15 for double ("0.1", "1E+07", "0.333333333333333").
std::string ToString(float v);
std::string ToString(double v);
// With a format string ("F2", "0.0"...); a format that does not apply logs an error and gives the general form.
std::string ToString(float v, std::string_view format);
std::string ToString(double v, std::string_view format);

namespace detail {
template <class T>
FormatArg ToFormatArg(const T& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, FormatArg>) {
        return v;
    } else if constexpr (std::is_same_v<U, bool>) {
        return FormatArg(std::in_place_type<bool>, v);
    } else if constexpr (std::is_same_v<U, char>) {
        return FormatArg(std::in_place_type<std::string>, 1, v);
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        if constexpr (sizeof(U) <= 4) return FormatArg(std::in_place_type<int32_t>, static_cast<int32_t>(v));
        else return FormatArg(std::in_place_type<int64_t>, static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<U>) {
        if constexpr (sizeof(U) <= 4) return FormatArg(std::in_place_type<uint32_t>, static_cast<uint32_t>(v));
        else return FormatArg(std::in_place_type<uint64_t>, static_cast<uint64_t>(v));
    } else if constexpr (std::is_same_v<U, float>) {
        return FormatArg(std::in_place_type<float>, v);
    } else if constexpr (std::is_floating_point_v<U>) {
        return FormatArg(std::in_place_type<double>, static_cast<double>(v));
    } else if constexpr (std::is_same_v<U, BigInteger>) {
        return FormatArg(std::in_place_type<BigInteger>, v);
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return FormatArg(std::in_place_type<std::string>, std::string_view(v));
    } else {
        static_assert(sizeof(U) == 0, "engine::Format: unsupported argument type");
    }
}
}  // namespace detail

// Format("{0}/{1}", 3, "x"): any mix of the argument types above (and char, string_view, long...).
template <class... Ts>
std::string Format(std::string_view pattern, const Ts&... args) {
    FormatArgs list;
    list.reserve(sizeof...(Ts));
    (list.push_back(detail::ToFormatArg(args)), ...);
    return Format(pattern, list);
}

}  // namespace engine
