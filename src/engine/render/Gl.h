// Owners of GL objects: names, programs, textures and render targets. Only the renderer's own files include this.
#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace Quarvel::Gl {

enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);
int LiveObjects();

template <Kind kind>
class Name {
 public:
  Name() : m_name(Create(kind)) {}
  Name(Name&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}
  ~Name() {
    if (m_name) Delete(kind, m_name);
  }

  operator GLuint() const { return m_name; }

 private:
  GLuint m_name;
};

using Buffer = Name<Kind::Buffer>;
using Texture = Name<Kind::Texture>;
using VertexArray = Name<Kind::VertexArray>;

class Program {
 public:
  /// From assets/shaders/<vertex>.vert and <fragment>.frag, with the macro `variant` defined. Throws when it fails.
  Program(std::string_view vertex, std::string_view fragment, std::string_view variant = "PLAIN");

  /// Must come before `Set`.
  void Use() const { glUseProgram(m_name); }
  void Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
  void Set(const char* uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
  void Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, false, &value[0].x);
  }

 private:
  GLint Location(const char* uniform) const { return glGetUniformLocation(m_name, uniform); }

  Name<Kind::Program> m_name;
};

/// A texture with clamped edges and no pixels yet, left bound. With several levels it is mipmapped.
Texture MakeTexture(GLenum format, glm::ivec2 size, GLenum filter, int levels = 1);

/// Replaces the contents of a buffer, and leaves it bound.
template <class List>
void Upload(GLenum target, const Buffer& buffer, const List& list, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, list.size() * sizeof(list[0]), list.data(), usage);
}

/// Feeds a vertex attribute from the bound buffer. Bytes are read as shares of 255.
void Attribute(GLuint location, int parts, GLenum type, std::size_t stride, std::size_t offset);

/// A place in the bound buffer, `bytes` from its start, as GL's calls take it.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL asks for a pointer here.
}

/// Something to draw into.
class Target {
 public:
  explicit Target(glm::ivec2 size) : m_size(size) {}

  /// Adds a colour or depth texture, which `GetTexture` returns.
  void AddTexture(GLenum format, GLenum filter);
  /// Adds a colour or depth buffer that cannot be sampled.
  void AddBuffer(GLenum format, int samples = 0);

  /// Binds it, with the viewport on the whole of it and no scissor.
  void Bind() const;
  /// Copies some of its pixels, moved by `offset`, to the bound target. Several samples become their average.
  void Copy(const Rect& pixels, GLbitfield buffers = GL_COLOR_BUFFER_BIT, glm::ivec2 offset = {0, 0}) const;
  /// Stretches all of its colour, smoothly, over a rectangle of the bound target. Only for a target of one sample.
  void Stretch(glm::ivec2 origin, glm::ivec2 size) const;
  glm::ivec2 Size() const { return m_size; }
  GLuint Framebuffer() const { return m_framebuffer; }
  GLuint GetTexture() const { return *m_texture; }

 private:
  glm::ivec2 m_size;
  Name<Kind::Framebuffer> m_framebuffer;
  std::optional<Texture> m_texture;
  std::vector<Name<Kind::Renderbuffer>> m_buffers;
};

/// The processor does the drawing, for want of a GPU.
bool IsSoftware();

/// Limits drawing to the pixels whose centres lie in the rectangle.
void Scissor(const Rect& pixels);

}  // namespace Quarvel::Gl
