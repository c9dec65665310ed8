// A model's triangles, ready to be drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bounds.h"

namespace Quarvel {

/// Shares from 0 to 1 as a vertex holds them.
inline glm::u8vec4 Bytes(Vec4 shares) { return glm::round(glm::clamp(shares, 0.0f, 1.0f) * 255.0f); }

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  /// The colour is rgb, plus the mesh's paint times a.
  glm::u8vec4 color;
  /// x: gloss, y: glow.
  glm::u8vec4 finish;
};

struct Geometry {
  /// Triangles that lie close together, so that wide scenery can be drawn in part.
  struct Cluster {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;
  };

  /// One shape, while the model is being put together.
  struct Piece {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    bool castsShadow = true;
  };

  explicit Geometry(std::vector<Piece> pieces);

  int TriangleCount() const;

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  /// What is seen, and what casts shadows. The clusters of each follow one another in `indices`.
  std::vector<Cluster> visible;
  std::vector<Cluster> casting;
  Bounds bounds;
};

}  // namespace Quarvel
