// Takes pictures of models and templates without the game: components that the engine does not know are left out.
#pragma once

#include <optional>

#include "engine/Runtime.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace Quarvel {

struct Shot {
  /// Pixels.
  glm::ivec2 size{720};
  /// How the camera is turned, in degrees: at a yaw of 0 it looks along +z.
  float yaw = 150;
  float pitch = 35;
  /// From the subject's centre; 0 frames it to fit.
  float distance = 0;
  std::optional<Color> paint;
  /// Seconds that pass before the picture is taken, and the subject's speed along +z meanwhile: for particles.
  float time = 0;
  float speed = 0;
  /// Without a lawn the background is clear.
  bool lawn = true;
  /// Written along the lower edge of a 3D subject's picture, with its count of triangles.
  std::string label;
};

class Studio {
 public:
  explicit Studio(std::vector<std::filesystem::path> extraAssetFolders = {});

  /// `subject` is a <model> or a <node>. A screen is shown on a canvas, and a scene through its own camera.
  Bitmap Take(const Element& subject, const Shot& shot);

 private:
  void RunFor(Node& subject, const Shot& shot);

  GlContext m_context;
  Runtime m_runtime;
  Renderer m_renderer;
};

}  // namespace Quarvel
