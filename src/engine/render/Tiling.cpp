/*
 * Hides the pattern children on creation and, on the first frame, lays enough scaled copies of
 * them to fill the parent's length.
 */
#include "engine/render/Tiling.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/scene/Fields.h"

namespace Quarvel {

void Tiling::Bind(Fields& fields) {
  fields("axis", axis, {"x", "y", "z"});
  fields("pitch", pitch);
  fields("extra", extra);
  if (pitch <= 0 || GetNode().ChildCount() == 0) fields.Source().Fail("needs a pattern and a pitch above 0");
}

void Tiling::OnCreate() {
  for (Node* pattern : GetNode().Children()) pattern->SetActive(false);
}

void Tiling::OnFirstFrame() {
  Node& node = GetNode();
  const Vec3 stretch = node.Parent()->LocalScale();
  // Cancels the parent's stretch, so that tiles keep their own size and are placed in unstretched
  // units. No axis of the parent's scale may be 0.
  node.SetLocalScale(1.0f / stretch);

  const int along = static_cast<int>(axis);
  const float length = stretch[along] + extra;
  // A length of 10 with a pitch of 3 gives 3 tiles, each 3.33 long and scaled by 1.11, centred at
  // -3.33, 0 and 3.33.
  const int count = std::max(1, static_cast<int>(std::lround(length / pitch)));
  const float share = length / static_cast<float>(count);
  // Taken before the loop, so that new tiles do not become patterns.
  const std::vector<Node*> patterns = node.Children();
  Vec3 position{0};
  Vec3 scale{1};
  scale[along] = share / pitch;
  for (int i = 0; i < count; ++i) {
    position[along] = (static_cast<float>(i) + 0.5f) * share - length / 2;
    Node& tile = node.AddChild("Tile");
    tile.SetLocalPosition(position);
    tile.SetLocalScale(scale);
    tile.Add<Mesh>().CopyLook(patterns[i % patterns.size()]->Require<Mesh>());
  }
}

}  // namespace Quarvel
