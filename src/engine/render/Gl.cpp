/*
 * Thin helpers over GL objects, shader programs and framebuffers. Create and Delete go in pairs
 * and keep the count that LiveObjects reports. A Program builds its two stages from asset text and
 * throws with GL's log when one does not compile or they do not link. A Target binds itself before
 * it attaches anything and gives its attachments its own size. The helpers leave their bindings in
 * place, so the order of calls matters to the caller.
 */
#include "engine/render/Gl.h"

#include "engine/assets/Assets.h"

namespace Quarvel::Gl {
namespace {

/// Belongs to the process, as the context does, rather than to a run of the game.
int liveObjects = 0;

constexpr GLsizei kLogLength = 2048;

void Attach(GLuint program, GLenum stage, const std::string& path, std::string_view variant) {
  const std::optional<std::string> body = Assets::LoadText(path);
  if (!body) throw AssetError(path + ": there is no such shader");
  // The version has to be the very first line. The variant is defined ahead of the body, so one
  // file can serve several programs, and the line directive makes the numbers in the log match the
  // file.
  const std::string source =
      fmt::format("#version 300 es\n#define {}\nprecision highp float;\n#line 1\n{}", variant, *body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char log[kLogLength] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, kLogLength, nullptr, log);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and goes when the program lets go of it. Doing
  // this before the throw means that a failed compile leaves no extra reference.
  glDeleteShader(shader);
  if (!compiled) throw AssetError(fmt::format("{}: {}", path, log));
}

// Any format other than RGBA8 is taken for depth.
GLenum AttachmentFor(GLenum format) { return format == GL_RGBA8 ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT; }

}  // namespace

GLuint Create(Kind kind) {
  ++liveObjects;
  if (kind == Kind::Program) return glCreateProgram();
  // The kind's number is the index, so this order must match that of Kind, and the list in Delete
  // must match it too.
  const std::array generate{glGenBuffers, glGenTextures, glGenVertexArrays, glGenFramebuffers, glGenRenderbuffers};
  GLuint name = 0;
  generate[static_cast<int>(kind)](1, &name);
  return name;
}

void Delete(Kind kind, GLuint name) {
  --liveObjects;
  if (kind == Kind::Program) return glDeleteProgram(name);
  const std::array remove{glDeleteBuffers, glDeleteTextures, glDeleteVertexArrays, glDeleteFramebuffers,
                          glDeleteRenderbuffers};
  remove[static_cast<int>(kind)](1, &name);
}

int LiveObjects() { return liveObjects; }

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view variant) {
  Attach(m_name, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", vertex), variant);
  Attach(m_name, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", fragment), variant);
  glLinkProgram(m_name);
  GLint linked = 0;
  char log[kLogLength] = "";
  glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(m_name, kLogLength, nullptr, log);
  // Stages that compile alone can still disagree about what passes between them, so the message
  // names both files.
  if (!linked) throw AssetError(fmt::format("shaders/{}.vert with {}.frag: {}", vertex, fragment, log));
}

Texture MakeTexture(GLenum format, glm::ivec2 size, GLenum filter, int levels) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is immutable: size, format and level count cannot change later, only the
  // contents.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  // With several levels the caller's filter governs magnifying only. Minifying then reads the
  // nearest level, so all levels must be filled before the texture is sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Works on the vertex array and the array buffer bound at the time. Unsigned bytes are normalized,
// so a stored 255 reaches the shader as 1.0; other types keep their values.
void Attribute(GLuint location, int parts, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, parts, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

void Target::AddTexture(GLenum format, GLenum filter) {
  Bind();
  m_texture.emplace(MakeTexture(format, m_size, filter));
  glFramebufferTexture2D(GL_FRAMEBUFFER, AttachmentFor(format), GL_TEXTURE_2D, *m_texture, 0);
}

void Target::AddBuffer(GLenum format, int samples) {
  Bind();
  glBindRenderbuffer(GL_RENDERBUFFER, m_buffers.emplace_back());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_size.x, m_size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, AttachmentFor(format), GL_RENDERBUFFER, m_buffers.back());
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glViewport(0, 0, m_size.x, m_size.y);
  // A scissor left on from earlier drawing would also clip clears and blits into this target.
  glDisable(GL_SCISSOR_TEST);
}

// Binds itself for reading only, so the destination is whatever is bound for drawing and must be
// bound beforehand. An offset of (5, 0) takes the area from (10, 10) to (20, 20) over to (15, 10)
// to (25, 20).
void Target::Copy(const Rect& pixels, GLbitfield buffers, glm::ivec2 offset) const {
  const glm::ivec4 from{pixels.min, pixels.max}, to = from + glm::ivec4{offset, offset};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  // Both areas are the same size, so nothing needs blending, and GL accepts no other filter for
  // depth.
  glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, buffers, GL_NEAREST);
}

// Like Copy, it draws into the framebuffer already bound. Only colour is taken, since linear
// filtering is not allowed for depth.
void Target::Stretch(glm::ivec2 origin, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  glBlitFramebuffer(0, 0, m_size.x, m_size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

// Looks for Mesa's software renderers by name; a GL context must be current.
bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Scissor(const Rect& pixels) {
  // Clamping first keeps huge values within what an int can hold. An area from -20 to 100 becomes
  // 0 to 100, and one turned inside out gets size 0, since GL rejects a negative size.
  constexpr float kFarOutside = 1 << 15;
  const glm::ivec2 min = glm::round(glm::clamp(pixels.min, 0.0f, kFarOutside));
  const glm::ivec2 max = glm::round(glm::clamp(pixels.max, 0.0f, kFarOutside));
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
}

}  // namespace Quarvel::Gl
