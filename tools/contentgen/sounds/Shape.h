#pragma once

#include "common/Source.h"

#include <array>
#include <vector>

namespace contentgen::sounds {

/// How a few quantities change over time: rows that each give a time and then the values at it, joined by lines.
class Shape {
public:
    static constexpr size_t kMostValues = 5;
    using Values = std::array<float, kMostValues>;

    Shape() = default;
    /// Reads rows of a time and `count` values, in order of time.
    Shape(const Source& rows, size_t count);

    void add(float time, const Values& values) { m_rows.push_back({time, values}); }

    float length() const { return m_rows.back().time; }
    Values at(float time) const;

private:
    struct Row {
        float time;
        Values values;
    };

    std::vector<Row> m_rows;
};

} // namespace contentgen::sounds
