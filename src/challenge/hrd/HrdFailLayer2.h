// A grid puzzle's steps or time have run out: go on for a video, or give up.
#pragma once

#include "challenge/LimitFailDialog.h"

namespace Quarvel::Hrd {

class HrdFailLayer2 : public LimitFailDialog {
 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void Btn_Video();

  /// The reason given for the video.
  const char* adType = "";
};

}  // namespace Quarvel::Hrd
