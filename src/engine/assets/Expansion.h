// Reads an XML asset and expands its <use>, <param>, <define>, <let>, <repeat>, <if> and <slot> elements.
#pragma once

#include <filesystem>

#include "engine/assets/Element.h"

namespace Quarvel {

/// Throws an AssetError.
Element ExpandXml(std::string_view address);

/// The file that an address stands for, trying it as it is and then with each extension; empty when there is none.
std::filesystem::path FindAssetFile(std::string_view address, std::initializer_list<std::string_view> extensions);

}  // namespace Quarvel
