#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// A piece of loaded data: a text, an array, a dictionary, or nothing.
///
/// A value is a handle. Copies share what they hold, so changing a value that was taken out of a document changes the
/// document; `clone` makes one that stands alone. Reading is always safe: asking a value for something of another
/// kind, or for an entry that it lacks, gives nothing, an empty text or zero.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    /// Numbers are held as text: "%i" for whole numbers and flags, "%f" for the rest.
    Value(int number);
    Value(double number);
    Value(std::same_as<bool> auto flag) : Value(flag ? 1 : 0) {}

    static Value array(Array items = {});
    static Value dictionary(Dictionary entries = {});

    explicit operator bool() const { return m_data != nullptr; }
    bool isText() const;
    bool isArray() const;
    bool isDictionary() const;

    const std::string& text() const;
    /// The number that the text starts with, or 0.
    int toInt() const;
    float toFloat() const;
    /// False for an empty text, "0" and "false".
    bool toBool() const;

    /// The entries of an array or a dictionary.
    size_t size() const;
    const Array& items() const;
    const Dictionary& entries() const;
    const Value& operator[](std::integral auto index) const { return item(static_cast<size_t>(index)); }
    const Value& operator[](std::string_view key) const;
    /// Like `[]` for an entry that must be there: a missing one is logged as a warning.
    const Value& require(std::string_view key) const;

    /// These change what the handle points at, and do nothing to a value of another kind.
    void setText(std::string text) const;
    void set(std::string_view key, Value value) const;
    void remove(std::string_view key) const;
    void append(Value value) const;

    Value clone() const;

    /// Compares contents.
    bool operator==(const Value& other) const;

private:
    struct Data;

    const Value& item(size_t index) const;

    std::shared_ptr<Data> m_data;
};

} // namespace doraven
