/*
 * Fills the four scene references from bound fields and hands each change of scene, with its
 * callback, to the World.
 */
#include "core/SceneMgr.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace Quarvel {

void SceneMgr::Bind(Fields& fields) {
  fields("m_SceneMain", m_SceneMain);
  fields("m_SceneBuild", m_SceneBuild);
  fields("m_SceneChallenge", m_SceneChallenge);
  fields("m_SceneHrd", m_SceneHrd);
}

void SceneMgr::AsyncLoadScene(std::string sceneRef, Action callback) {
  World::Instance().LoadScene(std::move(sceneRef), std::move(callback));
}

}  // namespace Quarvel
