/*
 * Stores the selection, then refreshes only the part of the level that the type covers. The
 * refresh calls are not given the id, so the selection has to be stored before them.
 */
#include "screens/skins/Skins.h"

#include "save/DataMgr.h"
#include "screens/level/LevelMgr.h"

namespace Quarvel::Skins {

void Wear(SkinType type, int id) {
  DataMgr::Instance->SelectSkin(type, id);
  LevelMgr& level = *LevelMgr::Instance;
  switch (type) {
    case SkinType::Car:
      return level.SetAllCar();
    case SkinType::Person:
      return level.SetAllPerson();
    case SkinType::Particle:
      return level.SetAllCarParticle();
    case SkinType::Scene:
      return level.RefreshNowSceneSkin(DataMgr::Instance->GetTerrainType());
  }
}

}  // namespace Quarvel::Skins
