// The player's coins, on every coin panel of every scene (ui/parts/CoinPanel): the balance that all counters show
// alike, which leaves out the coins of a win or a reward that have yet to arrive (see WinPrize). The screens never
// write it.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Text;

class CoinCounter : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { Show(); }

 private:
  void Show() const;

  Handle<Text> m_nums;
};

}  // namespace Quarvel
