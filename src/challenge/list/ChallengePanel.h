// The list of challenges, a page of the main scene. The main level is paused for as long as it shows.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {

class TZSScrollView;
class Text;

class ChallengePanel : public Component {
 public:
  void Close() const;
  static void Btn_MedalRank();

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  Handle<TZSScrollView> m_tzsScrollView;
  Handle<Text> medalText;
};

}  // namespace Quarvel
