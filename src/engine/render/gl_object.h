#pragma once

#include <cstdint>
#include <string_view>

namespace kesto {

// Owns one GL name. It reads as empty once its context has closed, so a cache that outlives a run simply
// creates the object again, and nothing has to be released ahead of the context.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  GlObject() = default;
  // Needs a current context.
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept;
  GlObject& operator=(GlObject&& other) noexcept;
  ~GlObject();

  // 0 when empty.
  unsigned Name() const { return _context == currentContext ? _name : 0; }
  explicit operator bool() const { return Name() != 0; }

  // The display calls this as it closes its context.
  static void ForgetAll() { ++currentContext; }

 private:
  static inline uint64_t currentContext = 1;

  Kind _kind = Kind::Buffer;
  unsigned _name = 0;
  uint64_t _context = 0;
};

// A place in a bound buffer, in the form that GL asks for.
inline const void* ByteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Compiles and links a GLSL ES 3.00 program. The sources begin after the version and the default float
// precision. Throws a FatalError that holds the compiler's message.
GlObject LinkProgram(std::string_view vertexSource, std::string_view fragmentSource);

}  // namespace kesto
