#pragma once

#include "common/Source.h"
#include "pictures/Expression.h"

#include <glm/glm.hpp>

#include <set>
#include <string>
#include <vector>

namespace contentgen {

/// One file of the resources.
struct PictureFile {
    Path name; ///< Relative to the resource folder.
    glm::ivec2 pixels;
};

/// One drawing and the files that are made of it, smallest first.
struct Picture {
    Source entry; ///< Where the manifest asks for it.
    std::string source;
    Variables arguments;
    /// The manifest's entry, the same for every member of a family and both forms.
    size_t entryNumber;
    /// The names of those of `arguments` that the manifest gives, and of the values that the entry itself used.
    std::vector<std::string> parameters;
    std::set<std::string> usedByEntry;
    glm::vec2 size; ///< In design points.
    std::vector<PictureFile> files;
};

/// The pictures of every manifest file, with families and pressed forms spelled out.
std::vector<Picture> readManifests(const Build& build, const Variables& palette);

} // namespace contentgen
