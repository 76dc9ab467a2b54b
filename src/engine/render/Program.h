#pragma once

#include "engine/base/Geometry.h"

namespace doraven {

struct Shader;
struct Vertex;

/// A linked shader program of the current context. It goes with the context.
class Program {
public:
    /// With no shader, the usual one: the texture times the tint.
    explicit Program(const Shader* shader);

    /// `projection` takes points to the square from -1 to 1.
    void use(const Transform& projection) const;

    /// Points the attributes of every program at the vertices of the next draw call.
    static void setVertices(const Vertex* vertices);

private:
    unsigned m_name;
    int m_projection;
};

} // namespace doraven
