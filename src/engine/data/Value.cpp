/*
 * Keeps a piece of loaded data as a shared block that holds a text, an array or a dictionary, with
 * a null pointer standing for nothing. Readers go through one typed lookup that falls back to a
 * static empty object, so they can return references whatever the value holds. Changes go through
 * the same lookup and are seen by every handle on the block. Numbers become text on the way in and
 * are parsed again at each read.
 */
#include "engine/data/Value.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <array>
#include <charconv>
#include <limits>
#include <variant>

namespace doraven {

struct Value::Data {
    std::variant<std::string, Array, Dictionary> content;

    template <class Kind>
    static std::shared_ptr<Data> make(Kind kind)
    {
        return std::make_shared<Data>(Data{std::move(kind)});
    }

    template <class Kind>
    static Kind* as(const Value& value)
    {
        return value ? std::get_if<Kind>(&value.m_data->content) : nullptr;
    }

    template <class Kind>
    static const Kind& orEmpty(const Value& value)
    {
        // One empty object for each kind lives until the program ends, so the reference given for
        // a value of another kind stays valid.
        static const Kind kEmpty;
        const Kind* kind = as<Kind>(value);
        return kind ? *kind : kEmpty;
    }
};

namespace {

const Value kNothing;

std::string withSixDecimals(double number)
{
    // The largest double has 309 digits before the point; with a sign, the point and six decimals
    // that makes 317 characters, and the array holds 308 + 16 = 324.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 16> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, 6).ptr};
}

} // namespace

Value::Value(std::string text) : m_data(Data::make(std::move(text))) {}

Value::Value(int number) : Value(std::to_string(number)) {}

Value::Value(double number) : Value(withSixDecimals(number)) {}

Value Value::array(Array items)
{
    Value value;
    value.m_data = Data::make(std::move(items));
    return value;
}

Value Value::dictionary(Dictionary entries)
{
    Value value;
    value.m_data = Data::make(std::move(entries));
    return value;
}

bool Value::isText() const
{
    return Data::as<std::string>(*this) != nullptr;
}

bool Value::isArray() const
{
    return Data::as<Array>(*this) != nullptr;
}

bool Value::isDictionary() const
{
    return Data::as<Dictionary>(*this) != nullptr;
}

const std::string& Value::text() const
{
    return Data::orEmpty<std::string>(*this);
}

int Value::toInt() const
{
    return leadingInt(text());
}

float Value::toFloat() const
{
    return leadingFloat(text());
}

bool Value::toBool() const
{
    return !text().empty() && text() != "0" && text() != "false";
}

size_t Value::size() const
{
    return items().size() + entries().size();
}

const Value::Array& Value::items() const
{
    return Data::orEmpty<Array>(*this);
}

const Value::Dictionary& Value::entries() const
{
    return Data::orEmpty<Dictionary>(*this);
}

const Value& Value::item(size_t index) const
{
    // A negative index was cast to a huge size_t by the operator, so it ends as nothing too.
    return index < items().size() ? items()[index] : kNothing;
}

const Value& Value::operator[](std::string_view key) const
{
    const auto entry = entries().find(key);
    return entry != entries().end() ? entry->second : kNothing;
}

const Value& Value::require(std::string_view key) const
{
    const Value& value = (*this)[key];
    if (!value)
        logWarning("missing data key %s", std::string(key).c_str());
    return value;
}

void Value::setText(std::string text) const
{
    if (auto* held = Data::as<std::string>(*this))
        *held = std::move(text);
}

void Value::set(std::string_view key, Value value) const
{
    // An entry that exists gets the new handle. Copies of its old value that were taken earlier
    // keep the old block.
    if (auto* held = Data::as<Dictionary>(*this))
        held->insert_or_assign(std::string(key), std::move(value));
}

void Value::remove(std::string_view key) const
{
    if (auto* held = Data::as<Dictionary>(*this))
        held->erase(std::string(key));
}

void Value::append(Value value) const
{
    if (auto* held = Data::as<Array>(*this))
        held->push_back(std::move(value));
}

Value Value::clone() const
{
    Value copy;
    // This copies the handles in an array or a dictionary, whose blocks are still shared with the
    // original. The loops below replace each handle in the copy by a clone of its own, down to the
    // deepest level.
    if (m_data)
        copy.m_data = std::make_shared<Data>(*m_data);
    if (auto* held = Data::as<Array>(copy))
        for (Value& value : *held)
            value = value.clone();
    if (auto* held = Data::as<Dictionary>(copy))
        for (auto& [key, value] : *held)
            value = value.clone();
    return copy;
}

bool Value::operator==(const Value& other) const
{
    // One shared block, or nothing on both sides, is equal at once. Otherwise kind and content
    // must match, and nested values come back to this operator: the number 1 equals the text "1",
    // but an empty array does not equal an empty dictionary.
    return m_data == other.m_data || (m_data && other.m_data && m_data->content == other.m_data->content);
}

} // namespace doraven
