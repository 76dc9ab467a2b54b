/*
 * Builds the shader programs that the renderer draws with, each from the one vertex shader here
 * and a fragment shader that is given, usual or generated for several texture units. All
 * constructors end in `link`, which gives the attributes the same locations in each program. That
 * is why `setVertices` and `setUnits` are static: what they set holds for whichever program is in
 * use. They keep bare pointers, so the vertices and units must stay in place until the draw call
 * has read them.
 */
#include "engine/render/Program.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

#include <GLES2/gl2.h>

#include <string_view>

namespace doraven {
namespace {

// These are the attribute locations. `link` binds the names to them, and `setVertices` and
// `setUnits` use them without asking the program.
enum Attribute : GLuint { kPosition, kColour, kTexCoord, kUnit };

/// Every program shares it. Each vertex also names the texture unit of its quad, which only a program of several
/// units reads; for the others the attribute stays off and reads 0.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_colour;
attribute vec2 a_texCoord;
attribute float a_unit;
uniform vec4 u_projection;
varying vec4 v_colour;
varying vec2 v_texCoord;
varying float v_unit;

void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_colour = a_colour;
    v_texCoord = a_texCoord;
    v_unit = a_unit;
})";

// Medium precision cannot address every pixel of a large sprite sheet.
constexpr const char* kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr const char* kFragmentSource = R"(
uniform sampler2D u_texture;
varying vec4 v_colour;
varying vec2 v_texCoord;

void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour;
})";

// The precision has to come first, since a GLSL ES fragment shader has no default precision for
// floats and does not compile without one.
std::string withPrecision(std::string_view fragmentSource)
{
    std::string source = kPrecision;
    source += fragmentSource;
    return source;
}

/// Samples as the usual one does, from the unit that the vertices name. A sampler can only be chosen by a constant.
std::string unitFragmentSource(int units)
{
    const auto sample = [](int unit) { return "texture2D(u_textures[" + std::to_string(unit) + "], v_texCoord)"; };
    std::string source = "uniform sampler2D u_textures[" + std::to_string(units) + "];\n" +
                         "varying vec4 v_colour;\nvarying vec2 v_texCoord;\nvarying float v_unit;\n\n" +
                         "void main()\n{\n    vec4 texel;\n";
    // The limits lie halfway between units, so a small error of interpolation in `v_unit` does no
    // harm. Three units give `< 0.5` for unit 0, `< 1.5` for unit 1 and a bare `else` for unit 2.
    // That `else` needs an `if` before it, so `units` must be at least 2.
    for (int unit = 0; unit + 1 < units; ++unit)
        source += "    " + std::string(unit > 0 ? "else " : "") + "if (v_unit < " + std::to_string(unit) +
                  ".5)\n        texel = " + sample(unit) + ";\n";
    return source + "    else\n        texel = " + sample(units - 1) + ";\n    gl_FragColor = texel * v_colour;\n}\n";
}

void attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged. The shader is attached all the same, and the link then fails and
    // is logged too.
    if (compiled == GL_FALSE) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logWarning("a shader does not compile: %s", message.data());
    }
    glAttachShader(program, shader);
    // An attached shader is only marked here; it goes when its program does.
    glDeleteShader(shader);
}

GLuint link(const std::string& fragmentSource)
{
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at the next link, so they must be bound before `glLinkProgram`.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColour, "a_colour");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kUnit, "a_unit");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        logWarning("a shader program does not link");
    return program;
}

} // namespace

// The source of a given shader is taken as it stands, so it must state its own precision and
// declare the varyings that it reads.
Program::Program(const Shader* shader)
    : Program(shader ? std::string(shader->fragmentSource) : withPrecision(kFragmentSource))
{
}

Program::Program(int textureUnits) : Program(withPrecision(unitFragmentSource(textureUnits)))
{
    // `glUniform1i` sets the program in use, so this one must be made current first. The samplers
    // keep their units for the life of the program. A program with one sampler needs no such step,
    // since uniforms start at 0.
    glUseProgram(m_name);
    for (int unit = 0; unit < textureUnits; ++unit)
        glUniform1i(glGetUniformLocation(m_name, ("u_textures[" + std::to_string(unit) + "]").c_str()), unit);
}

Program::Program(const std::string& fragmentSource)
    : m_name(link(fragmentSource)), m_projection(glGetUniformLocation(m_name, "u_projection"))
{
}

// Only the scale and the origin are passed on, so the projection may not turn or skew.
void Program::use(const Transform& projection) const
{
    glUseProgram(m_name);
    glUniform4f(m_projection, projection.xAxis.x, projection.yAxis.y, projection.origin.x, projection.origin.y);
}

void Program::setVertices(const Vertex* vertices)
{
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->tint);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->texCoord);
    for (const GLuint attribute : {kPosition, kColour, kTexCoord})
        glEnableVertexAttribArray(attribute);
}

void Program::setUnits(const float* units)
{
    // If the attribute stayed on, a later draw call could read through a pointer to units that are
    // gone.
    if (!units)
        return glDisableVertexAttribArray(kUnit);
    glVertexAttribPointer(kUnit, 1, GL_FLOAT, GL_FALSE, sizeof(float), units);
    glEnableVertexAttribArray(kUnit);
}

} // namespace doraven
