// The iris that closes over the main scene on the way to the city.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class BuildFrontPanel : public Component {
 public:
  /// Closes the iris from `big`, or else opens it; then covers the screen, pauses the lot and calls `ac`.
  void StartBigOrSmall(bool big, Action ac);
  void Close() const { GetNode().Destroy(); }

 protected:
  void Bind(Fields& fields) override;

 private:
  float OpenSize() const;
  void SetCircleSize(float size) const { m_rtCircle->SetSize(Vec2{size}); }
  static void Stop();

  Handle<Node> m_ObjBigWhite;
  Handle<Node> m_rtCircle;
};

}  // namespace Quarvel
