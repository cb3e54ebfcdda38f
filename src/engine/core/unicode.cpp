/*
 * Turns UTF-8 into code points and back, checking validity only on the way in.
 */
#include "engine/core/unicode.h"

#include <utf8.h>

#include <iterator>

namespace hearthward {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto firstBad = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, firstBad, std::back_inserter(characters));
        if (firstBad == text.end()) break;
        characters += U'\uFFFD';
        // Bad input costs one byte at a time: the bytes 61 FF 62 give 'a', U+FFFD, 'b'.
        next = firstBad + 1;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

}  // namespace hearthward
