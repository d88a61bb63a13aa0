/*
 * Creates and deletes GL names through one table of calls, and builds shader programs on top of
 * it. A GlObject stores the number of the context it was made in, and once that is no longer
 * current its destructor makes no GL call. LinkProgram holds its program in a GlObject from the
 * start, so a failed build deletes it as the exception passes.
 */
#include "engine/render/gl_object.h"

#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/errors.h"

namespace kesto {
namespace {

// Both take a count, as glGen and glDelete do. The program entries ignore it and handle one name,
// so callers must pass 1.
struct Calls {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

// In the order of GlObject::Kind.
const Calls kCalls[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

[[noreturn]] void ThrowBuildLog(GLuint name, void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  char log[1024] = "";
  readLog(name, sizeof log, nullptr, log);
  throw FatalError(std::string("A shader does not build: ") + log);
}

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
  // GLSL accepts the version only ahead of all other code, so it is joined on here and no body may
  // bring its own.
  const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // Attached first, as GL then only marks the shader for deletion. Its status and log stay
  // readable below, and a throw leaves no shader behind.
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on until the program goes.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) ThrowBuildLog(shader, glGetShaderInfoLog);
}

}  // namespace

GlObject::GlObject(Kind kind) : _kind(kind), _context(currentContext) {
  kCalls[static_cast<int>(kind)].create(1, &_name);
}

// The members start out empty, so the swap leaves `other` empty.
GlObject::GlObject(GlObject&& other) noexcept { *this = std::move(other); }

// `other` takes over the old name and deletes it in its own destructor.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_name, other._name);
  std::swap(_context, other._context);
  return *this;
}

GlObject::~GlObject() {
  if (*this) kCalls[static_cast<int>(_kind)].destroy(1, &_name);
}

GlObject LinkProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  GlObject program(GlObject::Kind::Program);
  AttachShader(program.Name(), GL_VERTEX_SHADER, vertexSource);
  AttachShader(program.Name(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (!linked) ThrowBuildLog(program.Name(), glGetProgramInfoLog);
  glReleaseShaderCompiler();  // Its tables take 6 MiB.
  return program;
}

}  // namespace kesto
