/*
 * Draws a fixed frame straight through OpenGL ES 2, as a floor against which the game's own frames
 * are measured. The constructor makes the textures, the shader program and one vertex buffer;
 * program and buffer then stay bound, so a frame only switches textures and blending. Each draw
 * picks a range of quads from that buffer, so the order in which quads are uploaded must match the
 * ranges drawn: ground, pitch, then sprites. One trial frame in the constructor brings errors to
 * light before any timing starts.
 */
#include "BareLoop.h"

#include "BenchedGame.h"
#include "host/headless/OffscreenContext.h"

#include <GLES2/gl2.h>

#include <vector>

namespace doraven::bench {
namespace {

constexpr Size kPitch{600, 300};
constexpr Size kSprite{48, 64};
constexpr int kSpriteCount = 120;
constexpr int kVerticesOfAQuad = 6;

/// A vertex is its place in clip space and in the texture.
constexpr const char* kVertexShader = R"(
    attribute vec4 a_vertex;
    varying vec2 v_texCoord;
    void main()
    {
        gl_Position = vec4(a_vertex.xy, 0.0, 1.0);
        v_texCoord = a_vertex.zw;
    })";

constexpr const char* kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D u_texture;
    uniform vec4 u_tint;
    varying vec2 v_texCoord;
    void main()
    {
        gl_FragColor = u_tint * texture2D(u_texture, v_texCoord);
    })";

void useProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A binding takes effect only when the program is linked, so this must come first. Location 0
    // is the one that uploadQuads enables.
    glBindAttribLocation(program, 0, "a_vertex");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_tint"), 1, 1, 1, 1);
}

// Every byte gets the level, alpha included: 255 is opaque white, and 128 a half-transparent grey
// that already counts as multiplied by its alpha.
GLuint makeTexture(Size size, uint8_t level)
{
    const auto width = static_cast<GLsizei>(size.width);
    const auto height = static_cast<GLsizei>(size.height);
    const std::vector<uint8_t> pixels(static_cast<size_t>(width * height) * 4, level);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and none are made here. OpenGL ES 2 also wants clamping
    // for sizes that are no powers of two, such as 600x300; without either the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void addQuad(std::vector<float>& vertices, Point origin, Size size)
{
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
        const Point pixel = origin + size.at(corner.x, corner.y);
        // Pixels become clip space from -1 to 1: an x of 212 on the 1024 wide screen gives 424 /
        // 1024 - 1, about -0.59.
        vertices.insert(vertices.end(),
                        {2 * pixel.x / kScreen.width - 1, 2 * pixel.y / kScreen.height - 1, corner.x, corner.y});
    }
}

void uploadQuads()
{
    constexpr int kColumns = 15;
    std::vector<float> vertices;
    addQuad(vertices, {}, kScreen);
    addQuad(vertices, {212, 40}, kPitch);
    for (int sprite = 0; sprite < kSpriteCount; ++sprite) {
        const int row = sprite / kColumns;
        // The last sprite, 119, is in column 14 and row 7, so it starts at (924, 462) and still
        // ends within the screen.
        addQuad(vertices, Point{static_cast<float>(sprite % kColumns), static_cast<float>(row)} * 66, kSprite);
    }

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void drawQuads(GLuint texture, int first, int count)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, first * kVerticesOfAQuad, count * kVerticesOfAQuad);
}

} // namespace

// The context is declared before the textures and so is opened first; makeTexture needs it to be
// current.
BareLoop::BareLoop()
    : m_context(openContext()), m_ground(makeTexture(kScreen, 255)), m_pitch(makeTexture(kPitch, 128)),
      m_sprite(makeTexture(kSprite, 128))
{
    useProgram();
    uploadQuads();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    draw();
    if (glGetError() != GL_NO_ERROR)
        giveUp("the bare loop cannot be drawn");
}

// Defined here because the header only declares OffscreenContext, and unique_ptr needs the whole
// type to delete it.
BareLoop::~BareLoop() = default;

void BareLoop::draw() const
{
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    drawQuads(m_ground, 0, 1);
    glEnable(GL_BLEND);
    drawQuads(m_pitch, 1, 1);
    drawQuads(m_sprite, 2, kSpriteCount);
    glFinish();
}

} // namespace doraven::bench
