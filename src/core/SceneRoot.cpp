/*
 * Prepares what a gameplay scene needs around its own start. Construction picks the level files
 * and camera table by scene id, and OnCreate publishes the root and finds its nodes. The first
 * frame then runs the derived class's OnSceneStart, followed by the quality settings and the touch
 * setup.
 */
#include "core/SceneRoot.h"

#include "core/MyBehaviourExt.h"
#include "engine/render/Camera.h"
#include "host/DontDestroy.h"
#include "host/GraphicsUtils.h"
#include "host/MyPlatformUtils.h"

namespace Quarvel {
namespace {

constexpr std::size_t kMainLevelsKept = 4;

}  // namespace

LevelDataCache SceneRoot::LevelFiles(SceneId id) {
  return id == SceneId::Main ? LevelDataCache("levels", kMainLevelsKept) : LevelDataCache("challenge_levels");
}

CameraParamsSO SceneRoot::CameraTable(SceneId id) {
  switch (id) {
    case SceneId::Main:
      return CameraParamsSO::Load("cameras/main");
    case SceneId::Challenge:
      return CameraParamsSO::Load("cameras/challenge");
    case SceneId::Build:
    case SceneId::Hrd:
      break;
  }
  return {};
}

// The tables are chosen by the parameter and not by m_id, because m_CameraParams is declared first
// and so is made while m_id is still unset.
SceneRoot::SceneRoot(SceneId id) : m_CameraParams(CameraTable(id)), m_id(id), LevelDataDic(LevelFiles(id)) {}

void SceneRoot::OnCreate() {
  s_current = this;
  _t3D = GetNode().At("3D");
  _place = _t3D->At("Place");
  m_ui.emplace(GetNode().At("2D/UICanvas"));
}

void SceneRoot::OnFirstFrame() {
  // An exception from the scene's start is caught here, so the steps below still run.
  Guarded([this] { OnSceneStart(); });
  ApplyQuality();
  MyPlatformUtils::FixTouchEvent();
}

void SceneRoot::ApplyQuality() const {
  const MyPlatformUtils::State& platform = MyPlatformUtils::Statics();
  GraphicsUtils::DoOptimize();
  platform.sNeedShadow ? DontDestroy::OpenShadow() : DontDestroy::CloseShadow();
  // Only the lots and the grid puzzle are smoothed; the city is drawn as it is.
  const bool smoothed = m_id != SceneId::Build;
  // Without a main camera the smoothing is skipped. A camera that already has an Fxaa keeps that
  // one.
  if (platform.sNeedAA && smoothed && Camera::Main()) MyBehaviourExt::GetOrAddComponent<Fxaa>(*Camera::Main());
}

}  // namespace Quarvel
