#pragma once

#include "common/Source.h"
#include "pictures/Expression.h"

#include <glm/glm.hpp>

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
    glm::vec2 size; ///< In design points.
    std::vector<PictureFile> files;
};

/// The pictures of every manifest file, with families and pressed forms spelled out.
std::vector<Picture> readManifests(const Build& build, const Variables& palette);

} // namespace contentgen
