// The city's display: coins, the city's name, and the ways to another city and back to the lot. It stays through a
// change of city, and so carries the CityLife and the RibbonCutting as well.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Text;

class BuildMainPanel : public Component {
 public:
  static inline Handle<BuildMainPanel> Instance;

  /// Takes up the city that is now shown.
  void ResetTitle();
  /// Celebrates a building that has just been completed.
  void CutRibbon(int id) const;
  /// The free-coin dialog. It brings its own coin counter, so the display makes way for it.
  void OpenFreeCoin();
  /// Points at the way back.
  void SetReturnGuide() const { m_returnFinger->SetActive(true); }

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void PosFit(float y) const;
  void HideSelf(bool hide) const;
  static void OpenSelect();
  static void ReturnQuarvel();

  Handle<Text> buildDes;
  Handle<Node> m_returnFinger;
  /// What keeps clear of the host's own buttons at the top of the screen.
  std::vector<Handle<Node>> m_fitted;
};

}  // namespace Quarvel
