// What the roots of the four gameplay scenes share. A root sits on its scene's top node, which is laid out by
// assets/scenes/Layout.xml. Code that serves several scenes asks `SceneRoot::Current()` and `SceneRoot::Is`.
#pragma once

#include <optional>

#include "core/CameraParamsSO.h"
#include "core/LevelDataSO.h"
#include "core/UIMgr.h"

namespace Quarvel {

enum class SceneId { Main, Build, Challenge, Hrd };

class SceneRoot : public Component {
 public:
  /// The root of the scene that is running; absent while the game loads.
  static Handle<SceneRoot> Current() { return s_current; }
  static bool Is(SceneId id) { return s_current && s_current->m_id == id; }

  SceneId Id() const { return m_id; }
  UIMgr& UI() { return m_ui.value(); }
  /// "3D", and its child "Place", the parent of the scene's objects.
  Node& t3D() const { return *_t3D; }
  Node& place() const { return *_place; }

  /// A lot of this scene: a main level by any level number, else a challenge by its id. Throws, naming the file, when
  /// it is missing or malformed.
  std::shared_ptr<const LevelDataSO> GetLevelData(int level) { return LevelDataDic.Get(level); }
  /// The lots that a scene of that kind reads, in a cache of their own: to read one as the scene will, before the
  /// scene is entered.
  static LevelDataCache LevelFiles(SceneId id);
  /// The camera table of a scene of that kind's lots, read anew: to find a lot's camera as the scene will, before the
  /// scene is entered. Empty for the scenes without lots.
  static CameraParamsSO CameraTable(SceneId id);

  /// This scene's camera table, read as it is made.
  CameraParamsSO m_CameraParams;
  /// The player may move cars; false from hitting a pedestrian until the revive or the next lot.
  bool canToMove = true;

 protected:
  explicit SceneRoot(SceneId id);

  /// Makes the scene's manager, opens its first screen and starts its game. Runs before the first frame.
  virtual void OnSceneStart() = 0;

  /// A root that overrides this calls it first.
  void OnCreate() override;

 private:
  void OnFirstFrame() final;
  void ApplyQuality() const;

  static inline Handle<SceneRoot> s_current;

  SceneId m_id;
  Handle<Node> _t3D;
  Handle<Node> _place;
  std::optional<UIMgr> m_ui;
  LevelDataCache LevelDataDic;
};

}  // namespace Quarvel
