#pragma once

#include <string_view>

namespace hearthward {

/// What each fuzzer defines: gives the bytes to its reader, and checks what the reader promises.
void Fuzz(std::string_view bytes);

/// Ends the program, as a finding, unless the promise holds.
void Require(bool holds, std::string_view promise);

}  // namespace hearthward
