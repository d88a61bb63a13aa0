/*
 * Draws only the parts of a picture that changed, into a multisampled target that keeps the rest
 * from before. DrawForScreen and DrawToTexture compare the new view with the one last shown and
 * hand the differing areas to Draw. That redraws the shadow map if it no longer serves, then
 * clears and draws each area inside its scissor box, and resolves the patches where a framebuffer
 * is given. The remembered view must match what the target holds, so it is dropped whenever the
 * screen's target is made anew.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace kesto {
namespace {

using Pass = MeshDrawer::Pass;

constexpr int kSamples = 4;
constexpr int kShadowMapSize = 1024;
// Out of the way of the overlay, which may be in the middle of its own drawing.
constexpr int kShadowUnit = 7;

// Light is split in two: what a surface shows in shade, and what the sun adds, which the fragment
// shader scales by the shadow look-up. Colours are multiplied by alpha here, as the blending in
// DrawMeshes expects. Glow replaces lighting: at 1 the surface shows its plain colour and the sun
// adds nothing. The point looked up is moved one shadow texel along the normal.
constexpr const char* kSurfaceVertex = R"(
  uniform mat4 viewProjection, sunProjection;
  uniform vec3 toSun, sunlight, sky, ground;
  uniform float shadowTexel;
  centroid out vec4 inShade;
  centroid out vec3 fromSun;
  out vec3 shadowPoint;

  void main() {
    vec3 world = WorldPosition(), normal = WorldNormal(normalAndGlow.xyz);
    float alpha = color.a * tint.a, glow = max(normalAndGlow.w, style.z);
    vec3 surface = color.rgb * mix(vec3(1.0), tint.rgb, hullAndPaint.w) * alpha;
    inShade = vec4(surface * mix(mix(ground, sky, normal.y * 0.5 + 0.5), vec3(1.0), glow), alpha);
    fromSun = surface * sunlight * max(dot(normal, toSun), 0.0) * (1.0 - glow);
    shadowPoint = (sunProjection * vec4(world + normal * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = viewProjection * vec4(world, 1.0);
  }
)";

// The look-up gives 0 in shadow and 1 in sunlight. Alpha comes from inShade alone, so shadows
// never change how much shows through.
constexpr const char* kSurfaceFragment = R"(
  uniform highp sampler2DShadow shadowMap;
  centroid in vec4 inShade;
  centroid in vec3 fromSun;
  in vec3 shadowPoint;
  out vec4 pixel;

  void main() { pixel = inShade + vec4(fromSun * texture(shadowMap, shadowPoint), 0.0); }
)";

// For outlines, and with no swelling for the shadow map.
constexpr const char* kFlatVertex = R"(
  uniform mat4 viewProjection;
  uniform float swelling;
  flat out vec4 fill;

  void main() {
    fill = tint;
    vec3 outward = vec4(hullAndPaint.xyz, 0.0) * rows;
    outward *= inversesqrt(dot(outward, outward) + 1e-9);
    gl_Position = viewProjection * vec4(WorldPosition() + outward * style.y * swelling, 1.0);
  }
)";

constexpr const char* kFlatFragment = R"(
  flat in vec4 fill;
  out vec4 pixel;

  void main() { pixel = fill; }
)";

// Uses a program and sets its uniforms.
class Uniforms {
 public:
  // The setters write to whichever program is current, so set everything before another program is
  // put to use.
  explicit Uniforms(const GlObject& program) : _program(program.Name()) { glUseProgram(_program); }

  void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, Color value) const { Set(name, Vec3(value.r, value.g, value.b)); }
  void Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(_program, name); }

  GLuint _program;
};

// Covers a box around shadowCenter that reaches one radius to each side and two along the sun's
// direction. With no radius every point becomes (0, 0, -1), which the vertex shader turns into
// depth 0, the nearest there is.
Mat4 SunProjection(const View& view) {
  // Without shadows every point lands in front of whatever the map holds.
  if (view.shadowRadius <= 0) return {Vec4(0), Vec4(0), Vec4(0), Vec4(0, 0, -1, 1)};
  const float radius = view.shadowRadius;
  // A view matrix breaks down when its up vector runs along the line of sight, so a sun nearly
  // overhead needs another one.
  const Vec3 up = std::abs(view.toSun.y) > 0.99f ? kForward : kUp;
  return glm::orthoLH_NO(-radius, radius, -radius, radius, -2 * radius, 2 * radius) *
         glm::lookAtLH(view.shadowCenter, view.shadowCenter - view.toSun, up);
}

// Makes the area take in the whole of each pixel that it touches.
PixelBox GrowToPixels(PictureArea& area, glm::ivec2 pictureSize) {
  const PixelBox pixels = PixelsOf(area, pictureSize);
  const Vec2 halfSize = Vec2(pictureSize) / 2.f;
  // Back from pixels to the range -1 to 1: in a picture 200 wide, pixel 50 becomes 50 / 100 - 1 =
  // -0.5. Meshes are then chosen for the same area that the scissor box clears.
  area = {Vec2(pixels.low) / halfSize - 1.f, Vec2(pixels.high) / halfSize - 1.f};
  return pixels;
}

// Attaches to the framebuffer that is bound at the time, so bind the right one first. The caller
// has to keep the returned object for as long as the attachment is used.
GlObject AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  GlObject buffer(GlObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

}  // namespace

// Replaces every field, so the old buffers are not reused and the new ones hold nothing of the old
// picture. Leaves the new framebuffer bound.
void Renderer::Target::Allocate(glm::ivec2 newSize, int samples, unsigned colorFormat, bool withFineDepth) {
  *this = {.framebuffer = GlObject(GlObject::Kind::Framebuffer), .size = newSize, .fineDepth = withFineDepth};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, colorFormat, size, samples);
  const GLenum depthFormat = fineDepth ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
  if (samples > 0) depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, depthFormat, size, samples);
}

Renderer::Renderer()
    : _surfaceProgram(LinkProgram(std::string(MeshDrawer::kVertexInputs) + kSurfaceVertex, kSurfaceFragment)),
      _flatProgram(LinkProgram(std::string(MeshDrawer::kVertexInputs) + kFlatVertex, kFlatFragment)) {
  // The map is bound here once and not again before drawing, so its unit must be left alone. Unit
  // 0 is made active again afterwards.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, _shadowMap.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes the shader's look-up compare depths and return the outcome, instead of the stored depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.Name(), 0);
  // The window ignores alpha, and a resolving copy wants the formats alike.
  GLint windowAlpha = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                        &windowAlpha);
  _screenFormat = windowAlpha > 0 ? GL_RGBA8 : GL_RGB8;
  _windowTakesMultisampled = WindowTakesMultisampled(_screenFormat);
}

// Tried on one pixel, as which formats the window's copy accepts is the driver's choice.
bool Renderer::WindowTakesMultisampled(unsigned colorFormat) {
  while (glGetError() != GL_NO_ERROR) continue;
  Target probe;
  probe.Allocate(glm::ivec2(1), kSamples, colorFormat);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, probe.framebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Older errors were drained first, so one found here comes from the probe.
  return glGetError() == GL_NO_ERROR;
}

std::vector<PictureArea> Renderer::Changes(const std::optional<View>& shown, const View& view) {
  return shown ? ChangedAreas(*shown, view) : std::vector{PictureArea::Whole()};
}

Renderer::Patched Renderer::DrawForScreen(View view, bool elsewhere) {
  const bool resolved = elsewhere || !_windowTakesMultisampled;
  // A change of mode means that the other target holds the last picture, so nothing of it can be
  // kept.
  if (std::exchange(_screenResolved, resolved) != resolved) _screenView.reset();
  if (!resolved) {
    // Also sets the size back to zero, so that the next resolved picture allocates its target
    // again.
    _screenPicture = {};
  } else if (view.size != _screenPicture.size) {
    _screenPicture.Allocate(view.size, 0, _screenFormat);
    _screenView.reset();
  }
  // Must come before the comparison below: a target made anew has lost its picture, and all of it
  // is then drawn. Draw binds the target again and finds it large enough.
  if (BindMultisampled(_screenMultisampled, view, _screenFormat)) _screenView.reset();
  const Target& picture = resolved ? _screenPicture : _screenMultisampled;
  std::vector<PictureArea> changed = Changes(_screenView, view);
  if (!changed.empty())
    Draw(view, changed, false, _screenMultisampled, resolved ? picture.framebuffer.Name() : 0);
  _screenView = std::move(view);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return {picture.framebuffer.Name(), std::move(changed)};
}

bool Renderer::DrawToTexture(View view, unsigned texture, std::optional<View>& shown) {
  std::vector<PictureArea> changed = Changes(shown, view);
  if (!changed.empty()) {
    // Lives for this call only; the texture remains the caller's. The resolving copy wants its
    // format to match the RGBA8 of the multisampled target.
    const GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Draw(view, changed, true, _textureMultisampled, framebuffer.Name());
  }
  shown = std::move(view);
  return !changed.empty();
}

// The areas are grown in place, so the caller gets back what was really redrawn. Shadows come
// first, because drawing them changes the framebuffer, the viewport and the culling that the
// pictures need.
void Renderer::Draw(const View& view, std::vector<PictureArea>& areas, bool topRowFirst, Target& multisampled,
                    unsigned framebuffer) {
  _threads.Fit(ShareOf(areas));
  std::vector<PixelBox> patches;
  patches.reserve(areas.size());
  for (PictureArea& area : areas) {
    PixelBox& patch = patches.emplace_back(GrowToPixels(area, view.size));
    // A flipped picture needs flipped patches: at a height of 100, rows 10 to 30 become 70 to 90.
    // The areas themselves stay unflipped, for choosing meshes against the view.
    if (topRowFirst)
      patch = {{patch.low.x, view.size.y - patch.high.y}, {patch.high.x, view.size.y - patch.low.y}};
  }
  const Mat4 sunProjection = SunProjection(view);
  // The shadow map's clear obeys the scissor test and has to reach its rim, so the test must be
  // off by then.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  if (view.shadowRadius > 0) {
    const std::vector<const DrawItem*> casters = MeshDrawer::ShadowCasters(view, areas);
    if (!_inShadowMap.Serves(casters, sunProjection, view.items)) {
      // The map is drawn in full however small the changed areas are, so the earlier, smaller
      // share no longer fits.
      _threads.Fit(1);
      DrawShadowMap(sunProjection, casters);
    }
  }

  BindMultisampled(multisampled, view, &multisampled == &_screenMultisampled ? _screenFormat : GL_RGBA8);
  glViewport(0, 0, view.size.x, view.size.y);
  glEnable(GL_SCISSOR_TEST);
  // Mirroring the picture reverses the winding of its triangles. Without this the culling would
  // remove the wrong faces.
  glFrontFace(topRowFirst ? GL_CW : GL_CCW);
  const Mat4 viewProjection = glm::scale(Mat4(1), {1, topRowFirst ? -1 : 1, 1}) * view.viewProjection;
  for (size_t i = 0; i < areas.size(); ++i) {
    const auto [low, high] = patches[i];
    // Bounds the clear in DrawMeshes as well, so each patch starts afresh while the rest of the
    // picture is kept.
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    _meshes.PrepareOtherPasses(view, areas[i]);
    DrawMeshes(view, viewProjection, sunProjection);
  }
  glFrontFace(GL_CCW);
  // Blits obey the scissor test too; left on, it would let only the last patch through.
  glDisable(GL_SCISSOR_TEST);

  if (framebuffer == 0) return;
  // Only the draw binding changes, so the multisampled target is still the one that is read.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  for (const auto& [low, high] : patches) {
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
}

// A picture is drawn in the corner of its target, among the largest things we own, so that grows only as
// pictures ask for it: 16 bits of depth are plenty until there is perspective.
bool Renderer::BindMultisampled(Target& target, const View& view, unsigned colorFormat) {
  // Without perspective the matrix's last row has zeros in x, y and z. Anything else there makes w
  // vary with position.
  const bool perspective = Vec3(glm::transpose(view.viewProjection)[3]) != Vec3(0);
  const bool fineDepth = target.fineDepth || perspective;
  // Each side grows on its own and never shrinks: a target of 800 by 300 asked for 400 by 600
  // becomes 800 by 600. Fine depth, once given, stays as well.
  const glm::ivec2 size = glm::max(view.size, target.size);
  const bool anew = size != target.size || fineDepth != target.fineDepth;
  if (anew) target.Allocate(size, kSamples, colorFormat, fineDepth);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Name());
  return anew;
}

bool Renderer::ShadowMapContents::Serves(const std::vector<const DrawItem*>& needed, const Mat4& projection,
                                         const DrawList& items) const {
  if (projection != sunProjection) return false;
  const auto holds = [](const auto& list, const DrawItem& item) {
    return std::ranges::any_of(list, [&](const auto& held) { return held == item; });
  };
  // Held casters are looked for among all the view's items, not just the needed ones, so one whose
  // shadow misses the changed areas does not force a redraw. One that moved or went does, as its
  // old shadow is still in the map.
  return std::ranges::all_of(needed, [&](const DrawItem* item) { return holds(casters, *item); }) &&
         std::ranges::all_of(casters, [&](const DrawItem& caster) { return holds(items, caster); });
}

// Only faces that look away from the sun are drawn: lit faces then never shadow themselves, and flat
// ground costs nothing. The rim stays clear, for whatever lies beyond the map.
void Renderer::DrawShadowMap(const Mat4& sunProjection, const std::vector<const DrawItem*>& casters) {
  _meshes.PrepareShadowPass(casters);
  _inShadowMap.sunProjection = sunProjection;
  _inShadowMap.casters.clear();
  // Kept as copies, because Serves compares them with the items of later views.
  for (const DrawItem* caster : casters) _inShadowMap.casters.push_back(*caster);
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Name());
  glClear(GL_DEPTH_BUFFER_BIT);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // The clear reached the edge but drawing stops one texel short, so the rim keeps the farthest
  // depth. Look-ups beyond the map are clamped to that rim and come out lit.
  glScissor(1, 1, kShadowMapSize - 2, kShadowMapSize - 2);
  glEnable(GL_SCISSOR_TEST);
  glCullFace(GL_FRONT);
  const Uniforms flat(_flatProgram);
  flat.Set("viewProjection", sunProjection);
  flat.Set("swelling", 0.f);
  _meshes.Draw(Pass::Shadow);
}

// Expects the passes to be prepared and the scissor box set for one area. Opaque meshes come
// before see-through ones, which blend with what is already there and are hidden by the depth it
// left.
void Renderer::DrawMeshes(const View& view, const Mat4& viewProjection, const Mat4& sunProjection) {
  const Color back = view.background;
  glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const Uniforms surface(_surfaceProgram);
  surface.Set("viewProjection", viewProjection);
  surface.Set("sunProjection", sunProjection);
  surface.Set("toSun", view.toSun);
  surface.Set("sunlight", view.lighting.sunlight);
  surface.Set("sky", view.lighting.sky);
  surface.Set("ground", view.lighting.ground);
  // The width of one shadow texel in world units: a radius of 16 gives 32 / 1024 = 0.03125.
  surface.Set("shadowTexel", 2 * view.shadowRadius / kShadowMapSize);
  surface.Set("shadowMap", kShadowUnit);
  glCullFace(GL_BACK);
  _meshes.Draw(Pass::Opaque);

  // An outline is the inside of a swollen copy. It leaves no depth, so the mesh covers all but its rim.
  const Uniforms flat(_flatProgram);
  flat.Set("viewProjection", viewProjection);
  flat.Set("swelling", 1.f);
  glCullFace(GL_FRONT);
  glDepthMask(GL_FALSE);
  _meshes.Draw(Pass::Outline);
  glDepthMask(GL_TRUE);
  glCullFace(GL_BACK);
  // A program keeps its uniforms, so those set for the opaque pass still hold.
  glUseProgram(_surfaceProgram.Name());
  _meshes.Draw(Pass::Outlined);

  glEnable(GL_BLEND);
  // The source counts in full, as its colour already carries its alpha: white at alpha 0.5 adds
  // 0.5 and leaves half of what lies behind.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  _meshes.Draw(Pass::SeeThrough);
  glDisable(GL_BLEND);
  // Clearing depth obeys this mask, so it must be on again before the next patch or shadow map.
  glDepthMask(GL_TRUE);
}

}  // namespace kesto
