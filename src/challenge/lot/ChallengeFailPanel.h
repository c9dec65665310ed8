// A challenge lot's steps or time have run out: go on for a video, or give up.
#pragma once

#include "challenge/LimitFailDialog.h"

namespace Quarvel {

class ChallengeFailPanel : public LimitFailDialog {
 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void Revive() const;
};

}  // namespace Quarvel
