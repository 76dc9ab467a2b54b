#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace contentgen {

/// The values that a template can name. Numbers and colours are texts too.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces every `{expression}` in `text` with its value; docs/CONTENT.md lists what an expression can hold.
/// Throws `std::invalid_argument` with the reason when one cannot be worked out.
std::string interpolate(std::string_view text, const Variables& variables);

/// Notes every name that `interpolate` looks up on this thread while it lives, so that its owner can tell which of
/// the values it gave were used.
class NamesLookedUp {
public:
    NamesLookedUp();
    ~NamesLookedUp();
    NamesLookedUp(const NamesLookedUp&) = delete;
    NamesLookedUp& operator=(const NamesLookedUp&) = delete;

    const std::set<std::string>& names() const { return m_names; }
    void note(const std::string& name);

private:
    std::set<std::string> m_names;
    NamesLookedUp* m_outer;
};

/// Whether a value counts as "yes": everything but the empty text and 0.
bool isTrue(std::string_view value);

/// Throws `std::invalid_argument` when `value` is not a number.
double toNumber(std::string_view value);

/// The shortest text for `number`, to a thousandth.
std::string toText(double number);

} // namespace contentgen
