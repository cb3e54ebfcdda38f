#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace hearthward {

/// The text without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included; always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The 32-bit integer that the whole text spells, blanks around it allowed.
std::optional<int> ParseInt(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);

/// Lowers the ASCII letters, as for the sprite name of a kind.
std::string ToLower(std::string_view text);

/// The text without the mark that some editors put at the start of a UTF-8 file.
std::string_view WithoutByteOrderMark(std::string_view text);

namespace detail {
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);
}

/// Fills "{0}", "{1}"... in a translated text. Any other brace stays as it is, and the values are
/// not searched for braces, so neither a translator nor a profile name can make it fail.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return detail::FillPlaceholders(pattern, {fmt::format("{}", args)...});
}

}  // namespace hearthward
