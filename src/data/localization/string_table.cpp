/*
 * Parses the table line by line into ids and texts, and turns its mark-up into line breaks and "^"
 * marks. BuildText applies the replacements in an order that matters, since each step works on the
 * output of the one before.
 */
#include "data/localization/string_table.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "framework/strings.h"

namespace hearthward {
namespace {

constexpr std::string_view kGradientTag = "<gradient>";
constexpr int kLastColor = 8;

/// A text that opens with "@" runs on, unchanged, to the next "@" of the file.
std::string WithBlock(std::string text, std::string_view restOfFile) {
    if (!text.starts_with('@')) {
        return text;
    }
    // "@Hello@" closes on its own line and gives "Hello". Without a closing "@" anywhere in the
    // rest, only the first line is kept.
    if (!text.ends_with('@')) {
        if (const auto end = restOfFile.find('@'); end != std::string_view::npos) {
            text.append("\n").append(restOfFile.substr(0, end));
        }
    }
    return ReplaceAll(text, "@", "");
}

/// Gives each line its slice of one gradient: mark 1 alone, marks 2 and 3 for two lines, 4 on for more.
std::string WithGradient(const std::string& text) {
    if (text.find(kGradientTag) == std::string::npos) {
        return text;
    }
    const std::string plain = ReplaceFirst(text, kGradientTag, "");
    const auto lines = Split(plain, '\n');
    // Two lines A and B start at 2 and give "^2A" and "^3B"; three lines start at 4 and take 4, 5
    // and 6.
    std::size_t mark = lines.size() <= 2 ? lines.size() : 4;
    std::string marked;
    for (const std::string_view line : lines) {
        marked += fmt::format("^{}{}\n", mark++, line);
    }
    marked.pop_back();
    return marked;
}

std::string BuildText(std::string_view raw, std::string_view restOfFile) {
    // Goes first, as a carriage return at the end would hide a closing "@" from WithBlock.
    std::string text = ReplaceFirst(raw, "\r", "");
    text = ReplaceAll(text, "\"\"", "\"");
    text = ReplaceAll(text, "<br>", "\n");
    // The block is joined before the gradient is applied, so its lines get marks too.
    text = WithGradient(WithBlock(std::move(text), restOfFile));
    for (int color = 0; color <= kLastColor; ++color) {
        text = ReplaceAll(text, fmt::format("<color{}>", color), fmt::format("^{}", color));
    }
    return text;
}

}  // namespace

StringTable ParseStringTable(std::string_view file) {
    StringTable table;
    std::string_view rest = WithoutByteOrderMark(file);
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may lack a line break: for "a,b" the minimum of 4 and 3 keeps the view
        // within bounds.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));

        const auto comma = line.find(',');
        if (comma == 0 || comma == std::string_view::npos) {
            continue;
        }
        // Only the first comma divides, so the text may contain commas itself.
        const std::string id = ReplaceAll(line.substr(0, comma), "@", "");
        // For a duplicate id emplace keeps the earlier text.
        if (!table.emplace(id, BuildText(line.substr(comma + 1), rest)).second) {
            LogWarning("Localization have duplicate key: {}", id);
        }
    }
    return table;
}

}  // namespace hearthward
