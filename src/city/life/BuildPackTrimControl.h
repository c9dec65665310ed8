// A figure that stands about in a city: it breathes, hops, and now and then has something to say.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

enum class PackTrimType { Person, Dog, Cat };

class BuildPackTrimControl : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ResetExpressTime();
  void ResetJumpTime();
  void ActiveExpressBehavior();
  Routine ActiveJumpBehavior();

  PackTrimType trimType = PackTrimType::Person;
  /// Frames until the next bubble, until the present one goes, and until the next hop.
  int nowExpressTime = 0;
  int expressNowTime = 0;
  int nowJumpTime = 0;
  Handle<Node> expressObj;
};

}  // namespace Quarvel
