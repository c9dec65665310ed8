// The root of the city scene. It owns the manager of the city that is shown.
#pragma once

#include "city/BuildMgr.h"
#include "core/SceneRoot.h"

namespace Quarvel {

class BuildApp : public SceneRoot {
 public:
  /// Absent in every other scene.
  static inline Handle<BuildApp> instance;

  BuildApp() : SceneRoot(SceneId::Build) {}

  /// Throws until the scene has started.
  BuildMgr& GetBuildMgr() { return m_buildMgr.value(); }
  /// Takes the shown city away, signs and all, and builds another under the same display.
  void ChangeCity(int city);

  static void EnableCameraControl();
  static void DisableCameraControl();
  void LoadBuildSelectPanel();

 protected:
  void OnCreate() override;
  void OnSceneStart() override;

 private:
  std::optional<BuildMgr> m_buildMgr;
};

}  // namespace Quarvel
