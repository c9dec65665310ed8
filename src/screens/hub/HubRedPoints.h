// The red points of the hub's task, rank, challenge and welfare buttons.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class HubRedPoints : public Component {
 public:
  void UpdateTaskRedPoint() const;
  void UpdateRankPoint() const;
  void UpdateChallengeRedPoint() const;
  void UpdateFuliRedPoint() const;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Handle<Node> taskRedPoint;
  Handle<Node> m_objRankRedPoint;
  Handle<Node> m_objChallengeRedPoint;
  Handle<Node> m_objFuliRedPoint;
};

}  // namespace Quarvel
