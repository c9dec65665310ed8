// Draws props with as few calls as it can: all copies of a model in one, and of wide scenery only what is needed.
#pragma once

#include <span>

#include "engine/render/Gl.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/Stage.h"

namespace Quarvel {

class MeshBatcher {
 public:
  using Clusters = std::vector<Geometry::Cluster> Geometry::*;

  /// Queues those of the prop's clusters that the projector puts into one of the rectangles. The prop must last until
  /// `Draw`.
  void Add(const Prop& prop, Clusters clusters, const Projector& projector, std::span<const Rect> rects);
  /// Draws the queue with the program in use, and empties it.
  void Draw(PassStats& stats);
  void DropUnused() { m_meshes.DropUnused(); }

 private:
  struct GpuMesh {
    explicit GpuMesh(const Geometry& geometry);

    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
  };

  /// As mesh.vert and shadow.vert read it.
  struct Instance {
    Vec4 rows[3];
    Vec4 paint;
  };

  struct Batch {
    const Prop* first = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool mirrored = false;
    std::vector<Instance> instances;
  };

  void Queue(const Prop& prop, std::uint32_t firstIndex, std::uint32_t endIndex);

  GpuCache<Geometry, GpuMesh> m_meshes;
  Gl::Buffer m_instances;
  std::vector<Batch> m_batches;
};

}  // namespace Quarvel
