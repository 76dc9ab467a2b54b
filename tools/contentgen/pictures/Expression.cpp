/*
 * Works out the `{expression}` parts of a template text. `interpolate` cuts the text at its braces
 * and gives each expression to an `Evaluator`, which parses and calculates in a single pass, with
 * no tree in between. Values travel between the steps as texts: arithmetic reads them with
 * `toNumber` and writes them back with `toText`, so intermediate results are rounded too. Faults
 * are thrown as `std::invalid_argument`, to which `interpolate` adds the expression. Variables
 * that are found are reported to the innermost `NamesLookedUp` of the thread, which passes them
 * outwards.
 */
#include "pictures/Expression.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace contentgen {
namespace {

// The innermost living recorder of this thread, or null when nobody is noting names. The others
// are reached through `m_outer`.
thread_local NamesLookedUp* namesLookedUp = nullptr;

using Arguments = std::vector<std::string>;

glm::dvec3 toColour(const std::string& value)
{
    unsigned code = 0;
    const char* end = value.data() + value.size();
    // Parsing has to reach the end of the text, so "#FFC23G", where it stops one digit early, is
    // refused.
    if (value.size() != 7 || value[0] != '#' || std::from_chars(value.data() + 1, end, code, 16).ptr != end)
        throw std::invalid_argument("\"" + value + "\" is not a colour such as #FFC233");
    // For #FFC233 this gives 255, 194 and 51.
    return {code >> 16, (code >> 8) & 0xFF, code & 0xFF};
}

// Blends channel by channel: a quarter of the way from #000000 to #FFFFFF is 63.75, rounded to 64,
// which gives #404040.
std::string mix(const std::string& from, const std::string& to, const std::string& amount)
{
    // The amount is clamped so that each channel stays within 0 to 255 and fits its two
    // hexadecimal digits.
    const glm::uvec3 colour(glm::round(glm::mix(toColour(from), toColour(to), std::clamp(toNumber(amount), 0.0, 1.0))));
    char code[32];
    std::snprintf(code, sizeof code, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return code;
}

/// A number from 0 to 1 that looks random but is the same for the same seed.
double scatter(double seed)
{
    return glm::fract(std::sin(seed * 12.9898 + 4.1414) * 43758.5453);
}

std::string upperCase(std::string text)
{
    // `std::toupper` is undefined for negative values, which a plain `char` can hold, hence the
    // `unsigned char`.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

// A function that an expression can call. `apply` indexes its arguments unchecked and relies on
// `Evaluator::call` having compared their count with `arity`.
struct Function {
    std::string_view name;
    size_t arity;
    std::string (*apply)(const Arguments&);
};

// Arguments arrive already worked out, as texts. `sin` and `cos` take degrees, so sin(30) is 0.5.
constexpr Function kFunctions[] = {
    {"mix", 3, [](const Arguments& a) { return mix(a[0], a[1], a[2]); }},
    {"light", 2, [](const Arguments& a) { return mix(a[0], "#FFFFFF", a[1]); }},
    {"dark", 2, [](const Arguments& a) { return mix(a[0], "#050A1E", a[1]); }},
    {"min", 2, [](const Arguments& a) { return toText(std::min(toNumber(a[0]), toNumber(a[1]))); }},
    {"max", 2, [](const Arguments& a) { return toText(std::max(toNumber(a[0]), toNumber(a[1]))); }},
    {"floor", 1, [](const Arguments& a) { return toText(std::floor(toNumber(a[0]))); }},
    {"sin", 1, [](const Arguments& a) { return toText(std::sin(glm::radians(toNumber(a[0])))); }},
    {"cos", 1, [](const Arguments& a) { return toText(std::cos(glm::radians(toNumber(a[0])))); }},
    {"scatter", 1, [](const Arguments& a) { return toText(scatter(toNumber(a[0]))); }},
    {"upper", 1, [](const Arguments& a) { return upperCase(a[0]); }},
};

/// Works out one expression by recursive descent.
class Evaluator {
public:
    // Keeps a view and a reference, so the text and the variables must outlive the evaluator.
    Evaluator(std::string_view text, const Variables& variables) : m_rest(text), m_variables(variables) {}

    // Anything left after a complete expression is an error: "1 2" yields 1 and then fails on the
    // "2".
    std::string whole()
    {
        std::string value = choice();
        skipSpaces();
        if (!m_rest.empty())
            throw std::invalid_argument("unexpected \"" + std::string(m_rest) + "\"");
        return value;
    }

private:
    // The loosest binding level. Both branches are worked out whatever the condition, because
    // parsing is what moves past them; an unknown name in the branch not taken therefore still
    // throws, and a known one still counts as looked up.
    std::string choice()
    {
        std::string condition = comparison();
        if (!accept("?"))
            return condition;
        std::string yes = choice();
        expect(":");
        std::string no = choice();
        return isTrue(condition) ? yes : no;
    }

    // `==` and `!=` compare texts, so `1.0 == 1` is 0, while `1.0 + 0 == 1` is 1 because the sum
    // was rewritten by `toText`. `>` compares numbers. Comparisons do not chain.
    std::string comparison()
    {
        std::string left = sum();
        if (accept("=="))
            return toText(left == sum());
        if (accept("!="))
            return toText(left != sum());
        if (accept(">"))
            return toText(toNumber(left) > toNumber(sum()));
        return left;
    }

    // Works from left to right, so 10 - 4 - 3 is 3. Without an operator the value passes through
    // untouched, which lets colours and words through.
    std::string sum()
    {
        std::string value = product();
        while (true) {
            if (accept("+"))
                value = toText(toNumber(value) + toNumber(product()));
            else if (accept("-"))
                value = toText(toNumber(value) - toNumber(product()));
            else
                return value;
        }
    }

    // Each step is rounded to a thousandth before the next: 1 / 3 * 3 is 0.333 * 3, or 0.999. The
    // remainder takes the sign of the left side, so -7 % 3 is -1.
    std::string product()
    {
        std::string value = operand();
        while (true) {
            if (accept("*"))
                value = toText(toNumber(value) * toNumber(operand()));
            else if (accept("/"))
                value = toText(toNumber(value) / toNumber(operand()));
            else if (accept("%"))
                value = toText(std::fmod(toNumber(value), toNumber(operand())));
            else
                return value;
        }
    }

    std::string operand()
    {
        if (accept("-"))
            return toText(-toNumber(operand()));
        if (accept("!"))
            return toText(!isTrue(operand()));
        if (accept("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        // Spaces inside the quotes are kept, and there is no escape for a quote within them.
        if (accept("'")) {
            std::string text = takeWhile([](unsigned char letter) { return letter != '\''; });
            expect("'");
            return text;
        }
        // The failed `accept` calls above have already skipped the spaces, so the word starts
        // right here.
        std::string word =
            takeWhile([](unsigned char letter) { return std::isalnum(letter) || letter == '.' || letter == '#'; });
        if (word.empty())
            throw std::invalid_argument("a value is missing");
        // Numbers and colours are returned unchecked; they are validated when something uses them
        // as such.
        if (!std::isalpha(static_cast<unsigned char>(word[0])))
            return word;
        return accept("(") ? call(word) : lookUp(word);
    }

    // Expects at least one argument: with empty parentheses `choice` finds no value and throws.
    std::string call(const std::string& name)
    {
        Arguments arguments;
        do
            arguments.push_back(choice());
        while (accept(","));
        expect(")");
        const auto function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions) || function->arity != arguments.size())
            throw std::invalid_argument("no function " + name + " of " + toText(arguments.size()) + " values");
        return function->apply(arguments);
    }

    std::string lookUp(const std::string& name) const
    {
        const auto variable = m_variables.find(name);
        if (variable == m_variables.end())
            throw std::invalid_argument("\"" + name + "\" has no value");
        // Noted after the search, so a name without a value is never recorded.
        if (namesLookedUp)
            namesLookedUp->note(name);
        return variable->second;
    }

    // Removes and returns the longest prefix whose characters all belong, which may be empty.
    std::string takeWhile(bool (*belongs)(unsigned char))
    {
        std::string taken(m_rest.begin(), std::ranges::find_if_not(m_rest, belongs));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaces()
    {
        takeWhile([](unsigned char letter) { return std::isspace(letter) != 0; });
    }

    // Consumes the token if it comes next. Leading spaces are gone afterwards even when the answer
    // is false.
    bool accept(std::string_view token)
    {
        skipSpaces();
        if (!m_rest.starts_with(token))
            return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token)
    {
        if (!accept(token))
            throw std::invalid_argument("\"" + std::string(token) + "\" is missing");
    }

    // The text not yet parsed. It is the parser's only position, and it only ever shrinks from the
    // front.
    std::string_view m_rest;
    const Variables& m_variables;
};

} // namespace

// Recorders form a stack: this one takes over and remembers the one before. They must end in
// reverse order, on the thread that made them, as local variables do.
NamesLookedUp::NamesLookedUp() : m_outer(std::exchange(namesLookedUp, this)) {}

NamesLookedUp::~NamesLookedUp()
{
    namesLookedUp = m_outer;
}

// An outer recorder also receives the names noted by those nested in it.
void NamesLookedUp::note(const std::string& name)
{
    m_names.insert(name);
    if (m_outer)
        m_outer->note(name);
}

// "a{1 + 1}b" becomes "a2b". Inserted values are not scanned again, so braces within them stay as
// they are.
std::string interpolate(std::string_view text, const Variables& variables)
{
    std::string result;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // The first closing brace ends the expression, so none can appear inside it, not even in
        // quotes.
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::invalid_argument("\"" + std::string(text) + "\" lacks a closing brace");
        const std::string_view expression = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        try {
            result += Evaluator(expression, variables).whole();
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("{" + std::string(expression) + "}: " + error.what());
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Compares the text and not the number, so "0.0" counts as yes. A calculated zero is written "0"
// by `toText` and counts as no.
bool isTrue(std::string_view value)
{
    return !value.empty() && value != "0";
}

double toNumber(std::string_view value)
{
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be a number, without spaces around it. `std::from_chars` also reads
    // "inf" and "nan", which the last test refuses.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number))
        throw std::invalid_argument("\"" + std::string(value) + "\" is not a number");
    return number;
}

// Writes 2.0 as "2", 0.12345 as "0.123" and -0.0004 as "0". Fixed notation keeps exponents out of
// the result.
std::string toText(double number)
{
    // Adding zero turns -0 into 0.
    const double rounded = std::round(number * 1000) / 1000 + 0.0;
    char digits[64];
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

} // namespace contentgen
