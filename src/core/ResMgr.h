// Templates by their short names in the preload and queue lists (assets/tables). An unknown name throws.
//
//   Node& wall = Instantiate(ResMgr::Load("VerWall"), walls);
#pragma once

#include "core/AssetRefMgrString.h"

namespace Quarvel::ResMgr {

/// Throws when the template has not been loaded yet. Only the preload list is sure to be.
Ref<Template> Load(std::string_view name);

/// Calls back at once when the template is loaded already, else later if `owner` lives; never after a failed load.
void AsyncLoad(std::string_view name, const Object& owner, OnLoaded<Template> callback);

}  // namespace Quarvel::ResMgr
