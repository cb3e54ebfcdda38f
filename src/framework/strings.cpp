/*
 * Text helpers that work on bytes, without a locale. Those that give string_views, alone or in a
 * vector, point into the caller's text, which must outlive them; the others build a new string.
 * FillPlaceholders reads its indices through ParseInt, which trims through Trim.
 */
#include "framework/strings.h"

#include <charconv>

namespace hearthward {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each round cuts one piece off the front, so "a,,b" gives "a", "" and "b".
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here; "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An overflow sets error, and "12a" leaves stop short of the end; both give nullopt.
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would be found at 0 forever. The search goes on behind each match, so what was
    // put in is not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // An empty from is found at 0, which puts the new text in front.
    if (const auto at = text.find(from); at != std::string_view::npos) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if ('A' <= letter && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return result;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string detail::FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        const auto close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const int index =
            close == std::string_view::npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(values)) {
            result += values.begin()[index];
            pattern.remove_prefix(close + 1);
        } else {
            // Only one character is copied, so a placeholder inside a stray brace is still found:
            // "{x{0}" gives "{x" and the first value.
            result += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace hearthward
