#pragma once

#include "common/Build.h"
#include "pictures/Expression.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;

namespace contentgen {

/// The elements of a picture in plain SVG.
struct Drawing {
    std::string svg;
    std::vector<Path> images; ///< What its `<image>` elements show, relative to the work folder.
};

/// The SVG templates below one folder, each read when it is first used. docs/CONTENT.md describes their language.
class Templates {
public:
    explicit Templates(Path folder);
    ~Templates();

    /// The named colours and fonts, which every template and manifest can use.
    const Variables& palette() const { return m_palette; }

    /// Fills in `source`, which is "file" or "file#id"; `arguments` hold at least its size, "w" and "h".
    /// Throws `std::invalid_argument` when there is no such source, and `ContentError` for a fault inside one.
    Drawing expand(const std::string& source, const Variables& arguments);

    /// The parsed file "`name`.svg".
    const TiXmlDocument& document(const std::string& name);

private:
    Path m_folder;
    Variables m_palette;
    std::map<std::string, std::unique_ptr<TiXmlDocument>> m_documents;
};

} // namespace contentgen
