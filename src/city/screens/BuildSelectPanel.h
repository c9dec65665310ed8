// The page on which the player picks one of the cities that are open.
#pragma once

#include "engine/scene/Node.h"
#include "save/CityTables.h"

namespace Quarvel {

class BuildSelectPanel : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void SetActiveObjImg() const;
  void CheckScene(int id);
  void Close() const;

  /// The button of each city. Each holds its "Active" look, its "Locked" look and its "Selected" mark.
  std::array<Handle<Node>, kCityCount> m_cards;
};

}  // namespace Quarvel
