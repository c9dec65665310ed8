/*
 * Finds asset files in an ordered list of folders, reads them by kind and shares them through a
 * cache. `LoadAny` serves immediate and deferred loads alike: a miss goes through `Read`, enters
 * the cache and, for a picture, is announced to the sprite listeners. Deferred requests wait in a
 * queue that `CompleteLoads` works off from the front.
 */
#include "engine/assets/Assets.h"

#include <array>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/assets/Attributes.h"
#include "engine/assets/Expansion.h"
#include "engine/base/PerRun.h"

namespace Quarvel {
namespace {

namespace fs = std::filesystem;

struct Library {
  struct Request {
    std::string address;
    Handle<const Object> owner;
    std::function<void(Ref<Asset>)> done;
    std::int64_t frame = 0;
  };

  // The extra folders come first and the search ends at the first match, so a file there hides a
  // default one with the same address.
  Library() : folders(Runtime::Instance().GetOptions().extraAssetFolders) {
    std::ranges::copy(Assets::DefaultFolders(), std::back_inserter(folders));
  }

  std::vector<fs::path> folders;
  // Weak, so the cache keeps nothing alive. An expired entry stays until the next load of its
  // address replaces it.
  std::map<std::string, std::weak_ptr<const Asset>, std::less<>> loaded;
  std::deque<Request> requests;
};

/// Belong to the process, as the renderers that they serve may outlive a run.
std::vector<const Assets::SpriteListener*> spriteListeners;

std::shared_ptr<Asset> ReadSprite(const fs::path& file, std::string_view address) {
  // The signature, the first chunk's length and name, then the width and the height, high byte first.
  std::array<char, 24> header{};
  std::ifstream(file, std::ios::binary).read(header.data(), header.size());
  // A file that cannot be opened leaves the zeros in place and is rejected here too.
  if (std::string_view(&header[1], 3) != "PNG") throw AssetError(fmt::format("{}.png: not a PNG file", address));
  const auto number = [&](int at) {
    // Reads the low two of the number's four bytes, enough for sides up to 65535: bytes 2 and 208
    // give 2 * 256 + 208 = 720. The casts keep bytes from 128 up from counting as negative where
    // char is signed.
    return static_cast<unsigned char>(header[at + 2]) << 8 | static_cast<unsigned char>(header[at + 3]);
  };
  auto sprite = std::make_shared<Sprite>();
  sprite->file = file;
  sprite->size = Vec2{number(16), number(20)} / Sprite::kPixelsPerUnit;
  return sprite;
}

template <class T>
std::shared_ptr<Asset> WithRoot(Element&& root) {
  auto asset = std::make_shared<T>();
  asset->root = std::move(root);
  return asset;
}

std::shared_ptr<Asset> ReadXml(std::string_view address) {
  Element root = ExpandXml(address);
  if (root.tag == "node") return WithRoot<Template>(std::move(root));
  if (root.tag == "model") return WithRoot<Model>(std::move(root));
  if (root.tag != "material") root.Fail("the top element must be <node>, <model> or <material>");
  auto material = std::make_shared<Material>();
  Attributes read(root);
  read("color", material->color);
  read.RejectUnread();
  return material;
}

std::shared_ptr<Asset> Read(std::string_view address) {
  const fs::path file = FindAssetFile(address, {".xml", ".png", ".wav"});
  if (file.extension() == ".xml") return ReadXml(address);
  if (file.extension() == ".png") return ReadSprite(file, address);
  // A file that was not found arrives as an empty path, which has no extension, and so ends here
  // too.
  if (file.extension() != ".wav") throw AssetError(fmt::format("{}: there is no such asset", address));
  auto clip = std::make_shared<AudioClip>();
  clip->file = file;
  return clip;
}

}  // namespace

fs::path FindAssetFile(std::string_view address, std::initializer_list<std::string_view> extensions) {
  std::error_code ignored;
  for (const fs::path& folder : PerRun<Library>().folders) {
    fs::path bare = folder / address;
    if (bare.has_extension() && fs::is_regular_file(bare, ignored)) return bare;
    for (const std::string_view extension : extensions) {
      // The extension is appended, not swapped, so "icon.v2" can still find "icon.v2.png". All
      // extensions are tried in one folder before the next: a .wav in the first folder beats an
      // .xml in the second.
      if (fs::path file = fs::path(bare) += extension; fs::is_regular_file(file, ignored)) return file;
    }
  }
  return {};
}

Ref<Asset> Assets::LoadAny(std::string_view address) {
  auto& loaded = PerRun<Library>().loaded;
  if (const auto found = loaded.find(address); found != loaded.end()) {
    if (Ref<Asset> asset = found->second.lock()) return asset;
  }
  const std::shared_ptr<Asset> asset = Read(address);
  asset->address = address;
  // Stored only once `Read` has succeeded, so a failed address is tried afresh next time. The key
  // is the address as given: with and without its extension, a file has two entries.
  loaded[asset->address] = asset;
  if (auto sprite = std::dynamic_pointer_cast<const Sprite>(asset)) {
    // A listener must not create or destroy a SpriteListener in this call, as that would change
    // the vector under the loop.
    for (const SpriteListener* listener : spriteListeners) listener->m_heard(sprite);
  }
  return asset;
}

Assets::SpriteListener::SpriteListener(std::function<void(const Ref<Sprite>&)> heard) : m_heard(std::move(heard)) {
  spriteListeners.push_back(this);
}

Assets::SpriteListener::~SpriteListener() { std::erase(spriteListeners, this); }

void Assets::LoadAsync(std::string address, const Object& owner, std::function<void(Ref<Asset>)> done) {
  PerRun<Library>().requests.push_back({std::move(address), owner, std::move(done), Time::Frame()});
}

void Assets::CompleteLoads() {
  auto& requests = PerRun<Library>().requests;
  // Requests stand in the order of their frames, so the first one from the current frame ends the
  // loop. One made by a callback in frame 8 waits for a later frame.
  while (!requests.empty() && requests.front().frame < Time::Frame()) {
    // Taken out of the queue before `done` runs, since `done` may add requests to it.
    const Library::Request request = std::move(requests.front());
    requests.pop_front();
    if (!request.owner) continue;
    Ref<Asset> asset;
    // Two guards rather than one: a load that throws leaves `asset` null but must not keep `done`
    // from running.
    Guarded([&] { asset = LoadAny(request.address); });
    Guarded([&] { request.done(asset); });
  }
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
  const std::ifstream file(FindAssetFile(path, {".json", ".xml", ".txt"}), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

Element Assets::LoadElements(std::string_view address) { return ExpandXml(address); }

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  // Sorts the addresses and merges those that occur in several folders.
  std::set<std::string> addresses;
  for (const fs::path& root : PerRun<Library>().folders) {
    std::error_code ignored;
    // With the error code, a folder that does not exist counts as empty instead of throwing.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (entry.path().extension() != extension) continue;
      addresses.insert(entry.path().lexically_relative(root).replace_extension().string());
    }
  }
  return {addresses.begin(), addresses.end()};
}

std::vector<fs::path> Assets::DefaultFolders() {
  const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  return {built, built / "authored"};
}

}  // namespace Quarvel
