#pragma once

#include "common/Canvas.h"
#include "pictures/Expression.h"

#include <glm/glm.hpp>

#include <string>

namespace contentgen {

/// `text` as it must be written inside a document.
std::string svgText(const std::string& text);

/// One element around `content`, which is SVG already.
std::string svgElement(const std::string& name, const Variables& attributes, const std::string& content = "");

/// Renders `content` with its area from the origin to `size` stretched over all the pixels. Its images are found below
/// `imageFolder`. Throws `std::invalid_argument` when the renderer refuses it.
Canvas renderSvg(const std::string& content, glm::vec2 size, glm::ivec2 pixels, const Path& imageFolder);

} // namespace contentgen
