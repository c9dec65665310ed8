// Asks the player to grant avatar and nickname for the rankings. The grant itself is the host's.
#pragma once

#include "screens/App.h"

namespace Quarvel {

class UserInfoDialog : public Component {
 public:
  /// Opened by the rank button, it pauses the level and leads to the rankings whatever the answer.
  void SetPopTime(PopTime popTime);

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Btn_Close() const;
  void Leave() const;

  PopTime m_popTime = PopTime::Unknow;
};

}  // namespace Quarvel
