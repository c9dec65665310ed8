// The upgrade dialog: shows the price of a building's next step and takes the coins for it, as often as the player
// likes until the building is complete.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"
#include "save/CityTables.h"

namespace Quarvel {

class Image;
class Slider;
class Text;

class BuildUpPanel : public Component {
 public:
  void SetData(int buildId);
  /// Makes the dialog close by itself after one step, for the guide.
  void SetUpClose() { upClose = true; }

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  int GetState() const;
  const BuildData& GetData() const;
  void RefreshCoin(int state) const;
  void ShowLevel(int state) const;
  void SetIcon(int stage);

  void Up();
  void Pay(int price, int newState);
  Routine AfterUp(int state);
  Routine LaterSetIcon(float time);
  void UpEffectMove(float seconds);
  void OpenPlot(float seconds);
  void Close();
  void ShowOnBuilding(const Ref<Template>& effect);

  Handle<Node> m_card;
  Handle<Text> m_title;
  Handle<Text> need;
  Handle<Node> needObj;
  Handle<Node> noNeedObj;
  Handle<Image> iconPar;
  Handle<Text> levelDes;
  Handle<Slider> levelSlider;
  /// The two halves of the hoarding round a plot that has not been built on.
  Handle<Node> leftTra;
  Handle<Node> rightTra;
  std::vector<Handle<Node>> arrowsTra;
  std::vector<Vec3> rememberArrowsPos;
  Handle<Node> upCircleTra;

  int id = 0;
  /// A step is being shown, or the dialog is closing: both buttons are deaf.
  bool isUp = false;
  bool upClose = false;
  bool haveUped = false;
};

}  // namespace Quarvel
