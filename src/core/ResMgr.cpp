/*
 * Looks a short name up in ResCache and passes the address to AssetRefMgrString, for a template
 * now or through a callback.
 */
#include "core/ResMgr.h"

#include "core/ResCache.h"

namespace Quarvel::ResMgr {

Ref<Template> Load(std::string_view name) {
  return AssetRefMgrString::Instance->SyncGetRes<Template>(ResCache::Instance->GetValue(name));
}

void AsyncLoad(std::string_view name, const Object& owner, OnLoaded<Template> callback) {
  AssetRefMgrString::Instance->Get<Template>(ResCache::Instance->GetValue(name), owner, std::move(callback));
}

}  // namespace Quarvel::ResMgr
