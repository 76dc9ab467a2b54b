#include "engine/render/Program.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

#include <GLES2/gl2.h>

namespace doraven {
namespace {

enum Attribute : GLuint { kPosition, kColour, kTexCoord };

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_colour;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_colour;
varying vec2 v_texCoord;

void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_colour = a_colour;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address every pixel of a large sprite sheet.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_colour;
varying vec2 v_texCoord;

void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour;
})";

void attach(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logWarning("a shader does not compile: %s", message.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(const char* fragmentSource)
{
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColour, "a_colour");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        logWarning("a shader program does not link");
    return program;
}

} // namespace

Program::Program(const Shader* shader)
    : m_name(link(shader ? shader->fragmentSource : kFragmentSource)),
      m_projection(glGetUniformLocation(m_name, "u_projection"))
{
}

void Program::use(const Transform& projection) const
{
    glUseProgram(m_name);
    glUniform4f(m_projection, projection.xAxis.x, projection.yAxis.y, projection.origin.x, projection.origin.y);
}

void Program::setVertices(const Vertex* vertices)
{
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->tint);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->texCoord);
    for (const GLuint attribute : {kPosition, kColour, kTexCoord})
        glEnableVertexAttribArray(attribute);
}

} // namespace doraven
