/*
 * Decodes UTF-8 one character at a time, taking the length from the lead byte and replacing what
 * it cannot decode.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace doraven {

std::u32string decodeUtf8(std::string_view text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kLastCharacter = 0x10FFFF;
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };

    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        const auto length = static_cast<size_t>(std::countl_one(lead));
        if (length == 0) {
            characters += lead;
            continue;
        }
        const std::string_view tail = text.substr(0, length - 1);
        // A length of 1 is a stray continuation byte, and a short tail means the text ended early.
        // Just the lead byte is consumed, so decoding resumes at the very next byte.
        if (length < 2 || length > 4 || tail.size() != length - 1 || !std::ranges::all_of(tail, continues)) {
            characters += kReplacement;
            continue;
        }
        // Keeps the lead's payload bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t character = lead & (0x7F >> length);
        for (const char byte : tail)
            character = character << 6 | (byte & 0x3F);
        characters += character <= kLastCharacter ? character : kReplacement;
        text.remove_prefix(tail.size());
    }
    return characters;
}

} // namespace doraven
