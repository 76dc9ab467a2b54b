#pragma once

#include "common/Build.h"

namespace contentgen {

/// Where the manifests and templates are, below the content folder.
inline constexpr const char* kPicturesFolder = "pictures";

/// Renders the pictures of the manifests whose sources have changed since the last build.
void buildPictures(const Build& build);

/// Lays the built pictures of each manifest out on a page in the work folder's "sheets".
void buildPictureSheets(const Build& build);

} // namespace contentgen
