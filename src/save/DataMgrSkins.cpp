// The player model's owned and selected skins.
#include "save/DataMgr.h"
#include "save/SaveEvents.h"

namespace Quarvel {
namespace {

// The cast turns a negative type into a huge number, so one comparison rejects both ends.
bool IsSkinType(SkinType type) { return static_cast<std::size_t>(type) < DataMgr::kSkinCounts.size(); }

Limits IndexesOf(SkinType type) { return {0, DataMgr::kSkinCounts.at(static_cast<int>(type)) - 1}; }

}  // namespace

DataMgr::Wardrobe::Wardrobe(SkinType type, std::string_view listKey, std::string_view indexKey)
    : ownedKey(listKey), owned(IndexesOf(type).max + 1), selected(indexKey, 0, IndexesOf(type)) {
  // Set before the load so that a stored list has the last word; without one, just index 0 is
  // owned.
  owned.front() = 1;
  LoadArray(ownedKey, owned, kZeroOrOne);
}

void DataMgr::SelectSkin(SkinType type, int index) {
  if (index != SelectedSkin(type)) SkinsOf(type).selected.Set(index);
}

void DataMgr::Unlock(SkinType type, int index) {
  if (!IsSkinType(type)) return Log::Error("==== error skinType");
  Wardrobe& skins = SkinsOf(type);
  // The old value tells a first unlock from a repeat, which saves again but leaves lastType and
  // lastId alone and raises no event.
  const bool isFirst = std::exchange(skins.owned.at(index), 1) == 0;
  skins.Save();
  if (!isFirst) return;
  lastType = type;
  lastId = index;
  SaveEvents::Instance().skinUnlocked(type, index);
}

// Unlike Unlock, it logs an index out of range instead of throwing, and raises no skinUnlocked.
void DataMgr::UnlockScene(int index) {
  if (!IndexesOf(SkinType::Scene).Contains(index)) return Log::Error("===>[UnlockScene] index:{} 越界", index);
  Wardrobe& scenes = SkinsOf(SkinType::Scene);
  scenes.owned[index] = 1;
  scenes.Save();
}

bool DataMgr::IsUnlocked(SkinType type, int index) const {
  return IsSkinType(type) && SkinsOf(type).owned.at(index) > 0;
}

}  // namespace Quarvel
