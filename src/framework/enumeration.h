#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names and numbers can be looked up at run time. Use it at namespace
/// scope, and give numbers, if any, as plain decimal literals: `HEARTHWARD_ENUM(Crop, corn = 1, grapes)`.
#define HEARTHWARD_ENUM(Name, ...)                    \
    enum class Name : int { __VA_ARGS__ };            \
    constexpr std::string_view EnumeratorList(Name) { \
        return #__VA_ARGS__;                          \
    }

namespace hearthward {

template <class E>
concept NamedEnum = requires(E value) {
    EnumeratorList(value);
};

namespace detail {

struct Enumerator {
    std::string_view name;
    int number = 0;
};

std::vector<Enumerator> ParseEnumerators(std::string_view list);

template <NamedEnum E>
const std::vector<Enumerator>& Enumerators() {
    static const std::vector<Enumerator> enumerators = ParseEnumerators(EnumeratorList(E{}));
    return enumerators;
}

}  // namespace detail

template <NamedEnum E>
constexpr int ToNumber(E value) {
    return static_cast<int>(value);
}

/// The value's name; empty for a number that has none.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const auto& [name, number] : detail::Enumerators<E>()) {
        if (number == ToNumber(value)) {
            return name;
        }
    }
    return {};
}

template <NamedEnum E>
std::optional<E> FromName(std::string_view wanted) {
    for (const auto& [name, number] : detail::Enumerators<E>()) {
        if (name == wanted) {
            return static_cast<E>(number);
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> FromNumber(int number) {
    const auto value = static_cast<E>(number);
    return NameOf(value).empty() ? std::nullopt : std::optional(value);
}

/// Every value, in the order of the declaration.
template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& enumerator : detail::Enumerators<E>()) {
        values.push_back(static_cast<E>(enumerator.number));
    }
    return values;
}

}  // namespace hearthward
