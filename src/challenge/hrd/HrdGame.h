// The root of the grid puzzle's scene, and the run from the first move to the results: see docs/challenges.md.
#pragma once

#include "core/AssetRefMgrString.h"
#include "core/SceneRoot.h"
#include "core/WinPrize.h"

namespace Quarvel::Hrd {

class HrdCar;
class HrdInfoLayer;
class HrdLevel;
class HrdTutorial;

class HrdGame : public SceneRoot {
 public:
  static inline Handle<HrdGame> Instance;

  /// The camera's viewpoint.
  static constexpr Vec3 kFixedPos{25.5f, 33.1f, 13.57f};
  static constexpr int kTutorialLevel = 4;

  HrdGame() : SceneRoot(SceneId::Hrd) {}

  HrdLevel& Level() const;
  HrdInfoLayer& InfoLayer() const;
  Node& GameCamera() const { return *m_GameCamera; }

  /// Builds the level of the current challenge. Throws for a bad file, naming it.
  void PlayGame();
  /// A template by its short name in the preload and queue lists. The callback comes only while the scene lives; a
  /// caller that may go first wraps it in `Owned`.
  void AsyncLoad(std::string_view name, OnLoaded<Template> callback) const;

  /// The car of a tile code. Throws, naming the level's file, for a code that has none.
  const Ref<Template>& GetTemplate(int tmxValue) const;
  const Ref<Material>& RandomCarTexture2d() const;

  /// Neither won, lost nor being left, and no winning slide under way.
  bool Undecided() const { return !hasWin && !hasFailed && !m_leaving && !winning; }
  void StartTutoruial();
  /// The first call reports the start, and sets a time limit running.
  void SetMoved();
  /// Drives the car away, and destroys it before `callback`.
  Routine RemoveCarAnim(Handle<HrdCar> car, Action callback);

  /// The ambulance has begun the slide that ends on the exit. From this frame the way back and the props rest, and any
  /// offer of a prop closes: nothing leads away from the win, nor is sold for it.
  void BeginWin();
  /// At the end of that slide: counts its step and keeps the medals that it earns, so that nothing can lose them; then
  /// the ambulance drives out, and the results follow.
  void Win(HrdCar& ambulance);
  /// The medals that a win earns now.
  int CalculateResult() const;
  /// Declares the loss.
  void ShowFailLayer();
  /// The attempt has been lost, or the winning slide has begun. Any offer of a prop closes.
  Signal<> decided;
  void Revive();
  /// Leaves for the main scene. Under the cover the puzzle is neither won nor lost.
  void ShowLoading();

  bool hasMoved = false;
  bool hasWin = false;
  /// From the first frame of the winning slide.
  bool winning = false;
  bool hasFailed = false;
  bool inTutorial = false;
  /// A slide, or the camera's flight, is under way.
  bool carMoving = true;
  Handle<HrdTutorial> hrdTutorial;

  Ref<Template> pf_VertWall, pf_HorWall;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnSceneStart() override;

 private:
  Routine CarMoveAnim(Handle<HrdCar> car);
  Routine DriveOut(Handle<HrdCar> car, bool overTheCars);
  void ShowWinLayer();

  int level = 0;
  /// Kept by the win.
  int m_stars = 0;
  /// Stored with the win, for its results.
  WinPrize m_prize;
  bool m_leaving = false;
  Handle<Node> m_GameCamera;
  Handle<HrdLevel> m_hrdLevel;
  Handle<HrdInfoLayer> m_infoLayer;
  /// Its children are the points of the way out.
  Handle<Node> m_tPaths;
  Ref<Template> pf_infoLayer, pf_failLayer, pf_Tutorial;
  /// By tile code.
  std::map<int, Ref<Template>> m_pfDict;
  std::vector<Ref<Material>> m_carSkinTextures;
};

}  // namespace Quarvel::Hrd
