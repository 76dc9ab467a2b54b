#pragma once

#include "common/Build.h"

#include <glm/glm.hpp>
#include <json/value.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace contentgen {

/// A value in a JSON source file (comments are allowed). It knows where it stands, so that asking for something it
/// does not hold stops the build with the file, the place and the reason.
class Source {
public:
    static Source load(const Path& file);

    /// Stops the build at a key of a file below `folder` that no reader asked for, which is usually a misspelt one
    /// whose default would otherwise pass unnoticed.
    static void checkEveryKeyWasRead(const Path& folder);
    /// What this run's readers asked for in the files below `content`, so that a later step that checks files read by
    /// several can count it in.
    static void saveReads(const Path& record, const Path& content);
    static void countReads(const Path& record, const Path& content);

    bool has(const std::string& key) const;
    Source operator[](const std::string& key) const;
    /// An entry of a dictionary of named ones, of which a run may use only some: the others are not checked.
    Source entry(const std::string& name) const;
    std::vector<Source> items() const;
    /// The items of an array that must have `count` of them.
    std::vector<Source> items(size_t count) const;
    /// In the order in which the file gives them.
    std::vector<std::pair<std::string, Source>> members() const;

    std::string text() const;
    /// A text that must be one of `choices`.
    std::string oneOf(const std::vector<std::string_view>& choices) const;
    /// What `table` holds under this text. A text that it lacks stops the build with `complaint`.
    template <typename Table>
    const typename Table::mapped_type& lookUp(const Table& table, const std::string& complaint) const;
    float number() const;
    int integer() const;
    bool flag() const;
    glm::vec2 vec2() const;
    glm::vec3 vec3() const;
    /// Red, green and blue from 0 to 1, of a text such as "#FFC233".
    glm::vec3 colour() const;

    std::string text(const std::string& key, const std::string& fallback) const;
    float number(const std::string& key, float fallback) const;
    int integer(const std::string& key, int fallback) const;
    bool flag(const std::string& key, bool fallback) const;

    /// The value as it stands, all of which counts as read.
    const Json::Value& json() const;
    const Path& file() const;
    [[noreturn]] void fail(const std::string& reason) const;

private:
    struct Document;

    Source(std::shared_ptr<const Document> document, const Json::Value& value, std::string place);
    /// Those of this run, whose keys can be checked once the step is done.
    static std::vector<std::shared_ptr<const Document>>& loaded();
    void checkRead() const;
    void expect(bool holds, const char* what) const;
    std::vector<float> numbers(size_t count) const;

    std::shared_ptr<const Document> m_document;
    const Json::Value* m_value;
    std::string m_place;
};

template <typename Table>
const typename Table::mapped_type& Source::lookUp(const Table& table, const std::string& complaint) const
{
    const auto entry = table.find(text());
    if (entry == table.end())
        fail(complaint);
    return entry->second;
}

} // namespace contentgen
