/*
 * Converts texts between UTF-8 and Java's UTF-16. `toJava` decodes whole characters and splits the
 * large ones into surrogate pairs; `fromJava` copies the units out, joins the pairs and encodes
 * each character with `appendUtf8`. Both work on copies, so no Java string is held or has to be
 * released.
 */
#include "host/android/JavaText.h"

#include "engine/text/Utf8.h"

#include <vector>

namespace doraven {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// Characters from here on take two surrogates, each of which carries ten bits.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

bool isSurrogate(char32_t unit, char32_t kind)
{
    // Clearing the low ten bits leaves the kind: 0xD83D gives 0xD800, a high surrogate.
    return (unit & ~kSurrogateMask) == kind;
}

void appendUtf8(std::string& text, char32_t character)
{
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the first. U+20AC passes two of the limits, so it becomes 0xE2 0x82
    // 0xAC.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= kFirstPaired);
    text += static_cast<char>(kLeadBits[following] | (character >> (6 * following)));
    while (following-- > 0)
        text += static_cast<char>(0x80 | ((character >> (6 * following)) & 0x3F));
}

} // namespace

jstring toJava(JNIEnv& env, std::string_view text)
{
    std::vector<jchar> units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // U+1F600 becomes 0xD83D 0xDE00. The low half needs no subtraction, as 0x10000 has no
            // bits there.
            units.push_back(static_cast<jchar>(kHighSurrogate + ((character - kFirstPaired) >> kSurrogateBits)));
            units.push_back(static_cast<jchar>(kLowSurrogate + (character & kSurrogateMask)));
        }
    }
    const auto length = static_cast<jsize>(units.size());
    // Even an empty text needs an address.
    units.push_back(0);
    return env.NewString(units.data(), length);
}

std::string fromJava(JNIEnv& env, jstring text)
{
    std::vector<jchar> units(text ? env.GetStringLength(text) : 0);
    if (!units.empty())
        env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::string result;
    for (size_t index = 0; index < units.size(); ++index) {
        char32_t character = units[index];
        const bool lowFollows = index + 1 < units.size() && isSurrogate(units[index + 1], kLowSurrogate);
        // A pair uses up two units, hence the `++index`. A surrogate without its partner is
        // replaced alone, and the next unit is read afresh.
        if (isSurrogate(character, kHighSurrogate) && lowFollows)
            character =
                kFirstPaired + ((character & kSurrogateMask) << kSurrogateBits) + (units[++index] - kLowSurrogate);
        else if (isSurrogate(character, kHighSurrogate) || isSurrogate(character, kLowSurrogate))
            character = kReplacement;
        appendUtf8(result, character);
    }
    return result;
}

} // namespace doraven
