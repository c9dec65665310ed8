// Loads assets by address: a path below the asset folders, such as "ui/icons/coin". The extension may be left out;
// .xml, .png and .wav are tried in that order. An asset stays in memory for as long as somebody holds it.
#pragma once

#include <functional>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/base/Handle.h"

namespace Quarvel::Assets {

/// Loads at once. Throws an AssetError that names the file when it is missing or malformed.
Ref<Asset> LoadAny(std::string_view address);

template <class T>
Ref<T> Load(std::string_view address) {
  Ref<T> asset = std::dynamic_pointer_cast<const T>(LoadAny(address));
  if (!asset) throw AssetError(std::string(address) + ": this is another kind of asset");
  return asset;
}

/// Calls `done` in a later frame, in the order of the requests, unless `owner` is gone by then.
/// A failure is logged and hands over null.
void LoadAsync(std::string address, const Object& owner, std::function<void(Ref<Asset>)> done);

/// The text of a .json, .xml or .txt resource (or of any file, given its extension); nothing when there is none.
std::optional<std::string> LoadText(std::string_view path);

/// Any XML file, with its templates, parameters and loops expanded. For tables; read them with `Attributes`.
Element LoadElements(std::string_view address);

/// The addresses, sorted, of all files with `extension` in and below `folder` ("" for everything).
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// build/assets and its hand-written part, found from the program's own place.
std::vector<std::filesystem::path> DefaultFolders();

/// Finishes the loads requested before this frame. Only the Runtime calls this.
void CompleteLoads();

/// While it lives, it hears of each picture as soon as the picture is read, before anything can draw it: a renderer
/// begins on the pixels then. It is called on the thread that loads, and may outlive the run.
class SpriteListener {
 public:
  explicit SpriteListener(std::function<void(const Ref<Sprite>&)> heard);
  ~SpriteListener();
  SpriteListener(const SpriteListener&) = delete;
  SpriteListener& operator=(const SpriteListener&) = delete;

 private:
  friend Ref<Asset> LoadAny(std::string_view address);

  std::function<void(const Ref<Sprite>&)> m_heard;
};

}  // namespace Quarvel::Assets
