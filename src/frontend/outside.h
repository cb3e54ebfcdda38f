#pragma once

#include <string>
#include <string_view>

namespace hearthward {

/// The local-file address of a file that a publisher ships beside the data folder.
std::string PublisherFileAddress(std::string_view relativePath);

/// Whether the text is an http or https address with nothing in it that a browser's launcher could misread.
bool IsWebAddress(std::string_view address);

/// Opens a web address in the player's browser. Anything else, the empty text included, opens nothing.
void OpenWebAddress(const std::string& address);

}  // namespace hearthward
