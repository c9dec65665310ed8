// The screen between a finished city and the next: the lock springs open, the mayor runs past, and the city changes.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Image;
class Text;

class BuildJumpScenePanel : public Component {
 public:
  void SetAndBegin(int id);

 protected:
  void Bind(Fields& fields) override;

 private:
  void SetSprite(int id);
  Routine RunPast();
  Routine LaterUnlock(int sceneId);

  Handle<Node> nextObj;
  Handle<Node> lockObj;
  Handle<Node> unlockObj;
  Handle<Node> lockIconObj;
  Handle<Node> unlockIconObj;
  Handle<Node> completeTextObj;
  Handle<Node> m_rtPerson;
  Handle<Image> lockImage;
  Handle<Image> unlockImage;
  Handle<Text> m_cityName;
  /// Only plays, and leaves the city as it is.
  bool bTestAnim = false;
};

}  // namespace Quarvel
