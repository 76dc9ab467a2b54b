/*
 * Reads rows of times and values, and finds the values at any time by drawing straight lines
 * between neighbouring rows. Reading rejects times that are negative or go back, and the lookup's
 * binary search relies on that order.
 */
#include "sounds/Shape.h"

#include <algorithm>
#include <functional>

namespace contentgen::sounds {

Shape::Shape(const Source& rows, size_t count)
{
    for (const Source& row : rows.items()) {
        const std::vector<Source> cells = row.items();
        if (cells.size() != count + 1)
            row.fail("needs a time and " + std::to_string(count) + " values");
        if (cells[0].number() < (m_rows.empty() ? 0 : length()))
            row.fail("goes back in time");
        Values values{};
        std::transform(cells.begin() + 1, cells.end(), values.begin(), std::mem_fn<float() const>(&Source::number));
        add(cells[0].number(), values);
    }
    if (m_rows.size() < 2)
        rows.fail("needs at least two rows");
}

Shape::Values Shape::at(float time) const
{
    // Finds the first row strictly later than the time, so the division below never meets a zero
    // span. Two rows at one time make a jump, and the second counts from there on. Outside the
    // rows the nearest end's values hold.
    const auto after = std::ranges::upper_bound(m_rows, time, {}, &Row::time);
    if (after == m_rows.begin())
        return after->values;
    const Row& before = after[-1];
    if (after == m_rows.end())
        return before.values;
    Values values;
    for (size_t i = 0; i < kMostValues; ++i)
        values[i] = glm::mix(before.values[i], after->values[i], (time - before.time) / (after->time - before.time));
    return values;
}

} // namespace contentgen::sounds
