/*
 * Sets the lens on the first frame; after `Init`, tries one distance a frame, from 200 units down
 * to 0, until the right-top marker lies in the wanted band. A last sideways shift then evens out
 * the margins.
 */
#include "play/CameraAdapter.h"

#include "engine/render/Camera.h"
#include "play/LotCamera.h"

namespace Quarvel {
namespace {

constexpr float kNearPlane = 0.3f;
constexpr float kFarPlane = 700;
constexpr int kFarthest = 200;
constexpr float kFineShift = 0.8f;

}  // namespace

void CameraAdapter::OnFirstFrame() {
  Camera& camera = GetNode().Require<Camera>();
  camera.fov = LotCamera::kFovy;
  camera.nearPlane = kNearPlane;
  camera.farPlane = kFarPlane;
}

void CameraAdapter::Init(Node& tCenter, Node& tRightTop, Node& tLeftBottom) {
  m_search.Stop();
  m_search = Start(Search(tCenter, tRightTop, tLeftBottom));
}

// Takes handles because the search runs over many frames, in which the markers may be destroyed.
Routine CameraAdapter::Search(Handle<Node> center, Handle<Node> rightTop, Handle<Node> leftBottom) {
  Node& camera = GetNode();
  for (int distance = kFarthest; distance >= 0; --distance) {
    co_await NextFrame();
    if (!center) co_return;
    camera.SetRotation(LotCamera::kFixedRotation);
    // Backing off along its own line of sight keeps the centre marker in mid-screen.
    camera.SetPosition(center->Position() - static_cast<float>(distance) * camera.Forward());
    const float right = ViewportX(*rightTop);
    if (right < kVPX || right > kMaxVPX) continue;

    // Compares the margins: with right at 0.90 and left at 0.05, 0.90 is not above 0.95, so the
    // left is tighter and the camera moves left.
    const bool rightIsTighter = right > 1 - ViewportX(*leftBottom);
    camera.SetPosition(camera.Position() + kRight * (rightIsTighter ? kFineShift : -kFineShift));
    co_return;
  }
  Log::Error("没有找到合适的位置,请检查.....");
}

float CameraAdapter::ViewportX(const Node& marker) const {
  return GetNode().Require<Camera>().WorldToViewport(marker.Position()).x;
}

}  // namespace Quarvel
