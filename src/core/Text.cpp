/*
 * Builds, cuts up and reads short texts, and turns colour texts into colours. The list functions
 * rest on one another: getArrayFromString drops the empty pieces that split returns, and
 * getPromoPngName and convertToColorFromString work on what is left. Nothing is kept between
 * calls.
 */
#include "core/Text.h"

#include "engine/base/Numbers.h"
#include "engine/platform/Entropy.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace doraven {

std::string FormattedString(const char* format, ...)
{
    std::array<char, 1024> text;
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return length < 0 ? "" : text.data();
}

std::string toupper(std::string_view text)
{
    std::string capitals(text);
    for (char& letter : capitals) {
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    }
    return capitals;
}

std::string today_ymd()
{
    const std::time_t now = wallClock();
    // localtime_r fills this local tm, where localtime would share one between threads.
    std::tm date{};
    localtime_r(&now, &date);
    std::array<char, 32> text;
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d", &date)};
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // With no further separator, find gives npos, which min turns into the end of the text. So
        // "a,,b," gives "a", "" and "b": after the last comma, start equals the size and the loop
        // ends.
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> getArrayFromString(std::string_view text, char separator)
{
    std::vector<std::string> pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string getPromoPngName(std::string_view url)
{
    const std::vector<std::string> pieces = getArrayFromString(url, '/');
    return pieces.empty() ? "" : pieces.back();
}

Colour convertToColorFromHEX(std::string_view text)
{
    uint32_t value = 0;
    // A number too large for 32 bits also leaves value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return ccc3FromUInt(value);
}

Colour convertToColorFromString(std::string_view text)
{
    std::vector<std::string> pieces = getArrayFromString(text, ',');
    // Makes the three accesses below valid, however many pieces the text had.
    pieces.resize(3);
    const auto lowByte = [](const std::string& piece) { return static_cast<uint8_t>(leadingInt(piece)); };
    return {lowByte(pieces[0]), lowByte(pieces[1]), lowByte(pieces[2])};
}

} // namespace doraven
