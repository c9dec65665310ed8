// A row of tabs, each with a page, of which one shows; the first to begin with.
//
//   <TabPages m_ToggleArr="Btn_TabDaily Btn_TabWeekly" m_ContentArr="DailyPage WeeklyPage"/>
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Toggle;

class TabPages : public Component {
 public:
  Signal<int> changed;

  int TabIndex() const { return m_TabIndex; }
  Node& ShownPage() const { return *m_ContentArr.at(m_TabIndex); }

  /// Turns to another page, with the button sound.
  void UpdateTabIndex(int targetIndex);

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void ShowPage() const;

  std::vector<Handle<Toggle>> m_ToggleArr;
  std::vector<Handle<Node>> m_ContentArr;
  int m_TabIndex = 0;
};

}  // namespace Quarvel
