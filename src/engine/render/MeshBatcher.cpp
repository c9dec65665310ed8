/*
 * Turns props into instanced draw calls. Add finds the index ranges of a prop that are needed,
 * Queue gathers props with the same range of the same geometry into one batch, and Draw puts the
 * instances of all batches into one buffer and makes one call for each batch.
 */
#include "engine/render/MeshBatcher.h"

namespace Quarvel {
namespace {

constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = 4;
/// Unneeded triangles between two needed clusters are drawn too when that is cheaper than another call.
constexpr std::uint32_t kBridgedIndices = 3 * 150;

}  // namespace

// The layout is bound first because it records the index buffer and the attribute pointers that
// are set after it. Attributes 4 to 7 advance once per instance; their pointers are left to
// `Draw`.
MeshBatcher::GpuMesh::GpuMesh(const Geometry& geometry) {
  glBindVertexArray(layout);
  Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, geometry.indices, GL_STATIC_DRAW);
  Gl::Upload(GL_ARRAY_BUFFER, vertices, geometry.vertices, GL_STATIC_DRAW);
  Gl::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  Gl::Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
  Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, finish));
  for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

void MeshBatcher::Add(const Prop& prop, Clusters clusters, const Projector& projector, std::span<const Rect> rects) {
  const auto needed = [&](const Bounds& bounds) {
    const Rect pixels = projector.Cover(bounds);
    return std::ranges::any_of(rects, [&](const Rect& rect) { return !rect.Intersection(pixels).Empty(); });
  };
  if (!needed(prop.bounds)) return;
  const std::vector<Geometry::Cluster>& all = (*prop.geometry).*clusters;
  std::uint32_t first = 0, end = 0;
  // `first` to `end` is the run gathered so far, and equal values mean there is none. A run that
  // ends at index 300 still takes in a cluster starting at 750; one starting at 753 queues the run
  // and begins another. This relies on the clusters standing in index order.
  for (const Geometry::Cluster& cluster : all) {
    if (all.size() > 1 && !needed(cluster.bounds.Transformed(prop.matrix))) continue;
    if (first == end || cluster.firstIndex > end + kBridgedIndices) {
      Queue(prop, first, end);
      first = cluster.firstIndex;
    }
    end = cluster.firstIndex + cluster.indexCount;
  }
  Queue(prop, first, end);
}

void MeshBatcher::Queue(const Prop& prop, std::uint32_t firstIndex, std::uint32_t endIndex) {
  if (firstIndex == endIndex) return;
  // A negative determinant means that the matrix mirrors the model and so reverses its winding.
  // Such copies need their own batch, as the front face is set per call.
  const Batch wanted{&prop, firstIndex, endIndex - firstIndex, glm::determinant(glm::mat3{prop.matrix}) < 0};
  const auto key = [](const Batch& batch) {
    return std::tuple{batch.first->geometry.get(), batch.firstIndex, batch.indexCount, batch.mirrored};
  };
  auto batch = std::ranges::find(m_batches, key(wanted), key);
  if (batch == m_batches.end()) batch = m_batches.insert(batch, wanted);
  // The transpose turns rows into columns, which glm can hand out: each of the three carries its
  // part of the translation in w.
  const Mat4 rows = glm::transpose(prop.matrix);
  batch->instances.push_back({{rows[0], rows[1], rows[2]}, prop.paint.Rgba()});
}

void MeshBatcher::Draw(PassStats& stats) {
  if (m_batches.empty()) return;
  // Cameras and the sun look down, so this is front to back where it matters: the ground comes last.
  // A model's own height decides, so that the order is the same whichever of its copies are in the queue.
  std::ranges::stable_sort(m_batches, std::greater{}, [](const Batch& batch) {
    return std::pair{batch.first->geometry->bounds.max.y, batch.first->geometry->indices.size()};
  });
  std::vector<Instance> instances;
  for (const Batch& batch : m_batches)
    instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
  Gl::Upload(GL_ARRAY_BUFFER, m_instances, instances);

  glEnable(GL_CULL_FACE);
  // Where the batch's instances begin in the shared buffer. The attribute pointers move there for
  // each batch, so the buffer must be filled in the same sorted order.
  std::size_t offset = 0;
  for (const Batch& batch : m_batches) {
    glBindVertexArray(m_meshes.Get(batch.first->geometry).layout);
    // A layout does not hold this binding, and making a missing GpuMesh leaves its vertices bound
    // instead.
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
      Gl::Attribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance), offset + i * sizeof(Vec4));
    }
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                            Gl::BufferOffset(batch.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.instances.size()));
    offset += batch.instances.size() * sizeof(Instance);
    stats.Count(batch.indexCount / 3 * batch.instances.size());
  }
  m_batches.clear();
}

}  // namespace Quarvel
