#include "data/localization/string_table.h"
#include "framework/strings.h"
#include "fuzzer.h"

void hearthward::Fuzz(std::string_view bytes) {
    // Any text may be used as a pattern.
    for (const auto& [id, text] : ParseStringTable(bytes)) Format(text, id, 7);
}
