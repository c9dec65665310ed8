#include "engine/render/Geometry.h"

#include <map>
#include <span>

namespace Quarvel {
namespace {

/// A cluster is halved while it has more triangles than this and is wider than that.
constexpr std::size_t kClusterTriangles = 500;
constexpr float kClusterWidth = 10;

using Pieces = std::span<Geometry::Piece>;

void Split(Pieces pieces, std::vector<Pieces>& groups) {
  Bounds centers;
  std::size_t triangles = 0;
  for (const Geometry::Piece& piece : pieces) {
    centers.Add(piece.bounds.Center());
    triangles += piece.indices.size() / 3;
  }
  const int axis = centers.Size().x > centers.Size().z ? 0 : 2;
  if (triangles <= kClusterTriangles || centers.Size()[axis] <= kClusterWidth) {
    // Seen from above, the highest shapes are the nearest: drawn first, they save shading what they hide.
    std::ranges::stable_sort(pieces, std::greater{}, [](const Geometry::Piece& piece) { return piece.bounds.max.y; });
    groups.push_back(pieces);
    return;
  }
  const auto upper = std::ranges::stable_partition(
      pieces, [&](const Geometry::Piece& piece) { return piece.bounds.Center()[axis] < centers.Center()[axis]; });
  Split({pieces.begin(), upper.begin()}, groups);
  Split({upper.begin(), pieces.end()}, groups);
}

/// Shadows need no normals, so the vertices that share a place can be one.
void Weld(Geometry::Piece& piece) {
  std::map<std::array<float, 3>, std::uint32_t> first;
  for (std::uint32_t& index : piece.indices) {
    const Vec3 position = piece.vertices[index].position;
    index = first.try_emplace({position.x, position.y, position.z}, index).first->second;
  }
}

}  // namespace

Geometry::Geometry(std::vector<Piece> pieces) {
  std::vector<Pieces> groups;
  Split(pieces, groups);

  const auto addClusters = [&](std::vector<Cluster>& clusters, bool castersOnly) {
    std::uint32_t firstVertex = 0;
    for (const Pieces group : groups) {
      Cluster cluster{.firstIndex = static_cast<std::uint32_t>(indices.size())};
      for (const Piece& piece : group) {
        if (piece.castsShadow || !castersOnly) {
          for (const std::uint32_t index : piece.indices) indices.push_back(firstVertex + index);
          cluster.bounds.Add(piece.bounds);
        }
        firstVertex += piece.vertices.size();
      }
      cluster.indexCount = indices.size() - cluster.firstIndex;
      if (cluster.indexCount > 0) clusters.push_back(cluster);
    }
  };

  addClusters(visible, false);
  for (Piece& piece : pieces) {
    vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
    bounds.Add(piece.bounds);
    if (piece.castsShadow) Weld(piece);
  }
  addClusters(casting, true);
}

int Geometry::TriangleCount() const {
  return visible.empty() ? 0 : (visible.back().firstIndex + visible.back().indexCount) / 3;
}

}  // namespace Quarvel
