#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace doraven {

struct Shader;
struct Vertex;

/// A linked shader program of the current context. It goes with the context.
class Program {
public:
    /// With no shader, the usual one: the texture times the tint.
    explicit Program(const Shader* shader);
    /// The usual one for quads whose textures are bound to the first `textureUnits` units: each vertex names the
    /// unit of its quad's texture, so that quads of several textures take one draw call.
    explicit Program(int textureUnits);

    /// `projection` takes points to the square from -1 to 1.
    void use(const Transform& projection) const;

    /// Points the attributes of every program at the vertices of the next draw call.
    static void setVertices(const Vertex* vertices);
    /// The units of those vertices, for a program of several units. With none, the next draw call needs none.
    static void setUnits(const float* units);

private:
    explicit Program(const std::string& fragmentSource);

    unsigned m_name;
    int m_projection;
};

} // namespace doraven
