/*
 * Renders the pictures that are missing or whose inputs have changed since the last run. Lists are
 * read into orders, each with a subject, a shot and a fingerprint of what goes into them; the
 * fingerprints of the last run lie in a record beside the pictures. Rendering happens on the
 * calling thread at twice the size, while shrinking and saving run in tasks of their own. The
 * record is removed before the first file is replaced and written back after the last save, so it
 * vouches only for a finished run.
 */
#include "pictures/Pictures.h"

#include <fstream>
#include <future>

#include "engine/assets/Attributes.h"
#include "engine/render/Fingerprint.h"
#include "maker/Maker.h"

namespace Quarvel {
namespace {

namespace fs = std::filesystem;

/// Raise this when a change to the renderer's code should show in the pictures.
constexpr std::string_view kLookVersion = "1";
/// What every picture depends on.
constexpr std::string_view kSharedSources[] = {"studio/Studio.xml", "shaders/mesh.vert", "shaders/mesh.frag"};
constexpr std::string_view kRecordFile = "fingerprints.txt";
constexpr int kSupersampling = 2;
constexpr Vec2 kDefaultSize{160};

using Record = std::map<std::string, std::uint64_t>;

struct Order {
  std::string name;
  Element subject;
  Shot shot;
  std::uint64_t fingerprint = 0;
};

/// Adds what an element names rather than holds: materials and the palette's colours.
void AddNamed(Fingerprint& fingerprint, const Element& element, const std::map<std::string, std::string>& palette) {
  for (const auto& [name, value] : element.attributes) {
    if (element.tag == "Mesh" && name == "material" && !value.empty()) {
      const Element named = Assets::LoadElements(value);
      fingerprint.Add(named);
      AddNamed(fingerprint, named, palette);
    } else if (name == "paint" || name.starts_with("color")) {
      for (const std::string_view word : Words(value)) {
        // Cuts off what follows `*` or `/`, so `red*2` is looked up as `red`. Words that the
        // palette lacks add nothing.
        const auto color = palette.find(std::string(word.substr(0, word.find_first_of("*/"))));
        if (color != palette.end()) fingerprint.Add(color->second);
      }
    }
  }
  for (const Element& child : element.children) AddNamed(fingerprint, child, palette);
}

/// Shapes are made with few facets, to be seen from afar; in a close-up they get more. A shape that has very few
/// segments, or shows its facets, is meant to be angular. Models that meshes name are brought inside them.
void Refine(Element& element) {
  constexpr int kFactor = 3, kFewestForRound = 6, kUsualSegments = 12, kMost = 48;
  constexpr std::string_view kTurned[] = {"cylinder", "cone", "sphere", "dome", "torus", "lathe", "disc", "ring"};
  Attributes read(element);
  // Leaves the children as they are too.
  if (read.Get("flat", false)) return;
  const auto multiply = [&](std::string_view name, int count) {
    // Triples the count up to 48 but never lowers it: 12 becomes 36, 20 becomes 48 and 60 stays
    // 60.
    element.Set(name, std::to_string(std::max(count, std::min(count * kFactor, kMost))));
  };
  if (std::ranges::count(kTurned, element.tag) > 0) {
    if (const int segments = read.Get("segments", kUsualSegments); segments >= kFewestForRound)
      multiply("segments", segments);
  }
  if (element.Find("round") || element.Find("corner")) multiply("steps", read.Get("steps", 1));
  if (const std::string* model = element.Find("model"); element.tag == "Mesh" && model && !model->empty()) {
    // Replaces any children the mesh had. With the model inside, the loop below refines it and the
    // fingerprint follows changes in its file.
    element.children = {Assets::LoadElements(*model)};
    element.Set("model", "");
  }
  for (Element& child : element.children) Refine(child);
}

Order ReadOrder(const Element& picture) {
  if (picture.tag != "picture") picture.Fail("expected <picture>");
  Attributes read(picture);
  Order order{.name = read.Get<std::string>("name", {}), .shot = {.lawn = false}};
  if (order.name.empty()) picture.Fail("needs \"name\"");
  const bool named = read.With("of", [&](std::string_view address) { order.subject = Assets::LoadElements(address); });
  // The subject comes from one place: with `of` there may be no children, without it exactly one.
  if (picture.children.size() != (named ? 0 : 1)) picture.Fail("needs either \"of\" or one element inside it");
  if (!named) order.subject = picture.children.front();
  Refine(order.subject);

  Shot& shot = order.shot;
  // The fraction is dropped before doubling, so both sides are even and Shrunk finds whole blocks:
  // 101.5 pixels become 101, then 202.
  shot.size = glm::ivec2{read.Get("size", kDefaultSize) * Sprite::kPixelsPerUnit} * kSupersampling;
  read("yaw", shot.yaw);
  read("pitch", shot.pitch);
  read("distance", shot.distance);
  read("time", shot.time);
  read("speed", shot.speed);
  read.With("paint", [&](std::string_view text) { Parse(text, shot.paint.emplace()); });
  // Has to follow the last read, or a valid attribute would count as unread.
  read.RejectUnread();
  return order;
}

std::vector<Order> ReadOrders(std::string_view lists) {
  Fingerprint shared;
  shared.Add(kLookVersion);
  for (const std::string_view path : kSharedSources) shared.Add(Assets::LoadText(path).value_or(""));
  std::map<std::string, std::string> palette;
  for (const Element& color : Assets::LoadElements("palette").children)
    palette[*color.Find("name")] = *color.Find("value");

  std::vector<Order> orders;
  for (const std::string& address : Assets::List(lists, ".xml")) {
    Element list = Assets::LoadElements(address);
    for (Element& picture : list.children) {
      for (const auto& [name, value] : list.attributes) {
        // A list's attributes are defaults for its pictures. They are copied in before the
        // fingerprint is taken, so changing one renders anew the pictures that inherit it.
        if (!picture.Find(name)) picture.Set(name, value);
      }
      Order order = ReadOrder(picture);
      // `orders` spans all the lists, since their pictures share one folder and the name becomes
      // the file name.
      if (std::ranges::count(orders, order.name, &Order::name) > 0) picture.Fail("another picture has this name");
      Fingerprint fingerprint = shared;
      for (const Element* source : {&picture, &order.subject}) {
        fingerprint.Add(*source);
        AddNamed(fingerprint, *source, palette);
      }
      order.fingerprint = fingerprint.Value();
      orders.push_back(std::move(order));
    }
  }
  return orders;
}

/// Averages blocks of premultiplied pixels into the straight alpha that a PNG has.
Bitmap Shrunk(const Bitmap& large) {
  constexpr int kBlock = kSupersampling * kSupersampling;
  Bitmap small{large.size / kSupersampling};
  small.pixels.reserve(static_cast<std::size_t>(small.size.x) * small.size.y);
  for (int y = 0; y < large.size.y; y += kSupersampling) {
    for (int x = 0; x < large.size.x; x += kSupersampling) {
      glm::ivec4 sum{0};
      for (int i = 0; i < kBlock; ++i) sum += large.At(x + i % kSupersampling, y + i / kSupersampling);
      // Added light has colour but covers nothing; in a file it has to cover as much as it is bright.
      sum.a = std::max({sum.r, sum.g, sum.b, sum.a});
      // Dividing by the summed alpha undoes the premultiplying: one opaque red pixel and three
      // clear ones give full red with alpha 63. The maximum with 1 is for a block that is wholly
      // clear.
      small.pixels.emplace_back(glm::ivec3{sum} * 255 / std::max(sum.a, 1), sum.a / kBlock);
    }
  }
  return small;
}

Record ReadRecord(const fs::path& file) {
  Record record;
  std::ifstream lines(file);
  std::string name;
  // A missing file gives an empty record, so everything is rendered. The name is the rest of the
  // line and may hold spaces.
  for (std::uint64_t fingerprint = 0; lines >> fingerprint >> std::ws && std::getline(lines, name);)
    record[name] = fingerprint;
  return record;
}

}  // namespace

int MakePictures(Studio& studio, std::string_view lists, const fs::path& out) {
  const auto fileOf = [&](const std::string& name) { return out / (name + ".png"); };
  // Comes before anything is removed, so that a fault in a list leaves the folder as it was.
  const std::vector<Order> orders = ReadOrders(lists);
  Record before = ReadRecord(out / kRecordFile);
  // Should this run fail half way, the next must not trust the files that it has replaced.
  fs::remove(out / kRecordFile);

  std::string record;
  std::vector<std::future<void>> saves;
  for (const Order& order : orders) {
    record += fmt::format("{} {}\n", order.fingerprint, order.name);
    // Taking the entry out even when it is stale leaves in `before` just the names that are no
    // longer listed, whose files are deleted at the end.
    const auto made = before.extract(order.name);
    if (made && made.mapped() == order.fingerprint && fs::exists(fileOf(order.name))) continue;
    // Take is called for an argument and so runs here, one picture at a time; only the lambda runs
    // in the new thread.
    saves.push_back(std::async(
        std::launch::async, [](const Bitmap& large, const fs::path& file) { Shrunk(large).Save(file); },
        studio.Take(order.subject, order.shot), fileOf(order.name)));
  }
  // Waits for each save and rethrows its error, before the new record is written.
  for (std::future<void>& save : saves) save.get();
  for (const auto& [unlisted, fingerprint] : before) fs::remove(fileOf(unlisted));
  WriteFile(out / kRecordFile, record);
  return static_cast<int>(saves.size());
}

}  // namespace Quarvel
