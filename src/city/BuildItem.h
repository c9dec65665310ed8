// The slot of one building. It shows the plot or the building's stage, with a sign that says whether the next step is
// affordable, and answers taps.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"
#include "save/CityTables.h"

namespace Quarvel {

class BuildItem : public Component {
 public:
  /// Shown while a gate is closed; never saved. The other states are the saved ones, 0 to `kBuildComplete`.
  static constexpr int kLocked = -1;
  /// Followed by the state that was reached.
  static constexpr std::string_view kUpEffect = "Build3DUpEffctPre";

  /// Taps the building under a point given in pixels. Returns the node that the ray met, building or not.
  static Node* TapAt(Vec2 screenPoint);

  int Id() const { return id; }
  int ShownState() const { return state; }
  /// The upgrade sign of a building, or the waiting sign of a plot; null when the slot has none.
  Node* Sign() const { return signObj ? signObj.Get() : lockSign.Get(); }
  const BuildData& GetData() const;

  void SetIdThenProduce(int buildId);
  /// After an upgrade.
  void SetNewState(int newState);
  /// Opens a locked slot whose gates allow it, and says whether it did.
  bool SingleCheckFrontId();
  /// Changes the sign when the balance now answers otherwise whether the next step can be paid for.
  void RefreshUpSignState();
  void BeClicked();
  /// Forgets a tap whose upgrade dialog has not opened yet, since another screen is opening over the city.
  static void DropWaitingTap();
  /// The building is squashed and springs back.
  Routine LaterScaleEvent(Action then);

 private:
  void ProduceSelf();
  bool CheckLevel() const;
  bool CheckFrontId() const;
  bool CanAfford() const;

  void FromStateProduce(bool downToUp);
  void Load(std::string_view key, std::function<void(const Ref<Template>&)> loaded) const;
  void ProducePlot();
  void ProduceWaitingSign();
  void ProduceBuilding(bool downToUp);
  void Swap(const Ref<Template>& model);
  void DestroyBuild();
  void DestroyUpSign();
  void ProduceUpSign();

  void OpenDialog(int tap);
  void ExplainLock() const;
  void Boast();
  void ShowExpress(int expressName, bool left);
  Routine LaterMoveEvent(Action then);
  Routine LaterUpEvent(Action then);

  int id = 0;
  int state = kLocked;
  Handle<Node> lockSign;
  Handle<Node> activeObj;
  Handle<Node> signObj;
  /// What the sign says, or will once it has come: that the next step can be paid for. Empty for a slot without one.
  std::optional<bool> m_signSaysAffordable;
  bool nowScaleEvent = false;
  /// Owns the loads for what is being shown, so that one which a newer state has overtaken is dropped.
  std::optional<Object> m_showing;
};

}  // namespace Quarvel
