/*
 * Turns a tree of shape elements into triangles in two stages. Read walks the tree on
 * construction, hands each group's Setting down as a copy and leaves an Entry for each shape.
 * GetGeometry turns the entries into pieces on first demand and then drops them. Of stands in
 * front and shares one list among sources with the same fingerprint.
 */
#include "engine/render/ShapeList.h"

#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "engine/base/PerRun.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Primitives.h"

namespace Quarvel {
namespace {

constexpr std::string_view kPaint = "paint";

/// A colour that may depend on the mesh's: `base` plus `paintShare` times the paint.
struct Ink {
  Vec3 base{0};
  float paintShare = 1;

  // Puts the other ink in place of the paint. A base of 0.1 with share 0.5, painted with a fixed
  // 0.6, gives 0.1 + 0.5 * 0.6 = 0.4 and share 0.
  Ink Painted(const Ink& paint) const { return {base + paint.base * paintShare, paint.paintShare * paintShare}; }
};

Vec3 ParseOpaque(std::string_view text) {
  Color color;
  Parse(text, color);
  if (color.a < 1) throw std::invalid_argument("a shape cannot be see-through; give its Mesh an opacity");
  return color.Rgba();
}

Ink ParseInk(std::string_view text) {
  // Anything but the bare word, or the word followed by * or /, is a fixed colour.
  if (text.substr(0, text.find_first_of("*/")) != kPaint) return {ParseOpaque(text), 0};
  const std::string brightness{text.substr(kPaint.size())};
  const Vec3 onBlack = ParseOpaque("#000000" + brightness);
  // Trying the suffix on black and on white yields the line between them: 0.2 and 1.0 give base
  // 0.2 and share 0.8. Red alone is measured, so the suffix must act alike on all channels.
  return {onBlack, ParseOpaque("#FFFFFF" + brightness).r - onBlack.r};
}

// The order matters: Laid takes everything from MinusX on as negative, and Read lists the names in
// the same order.
enum class Axis { X, Y, Z, MinusX, MinusY, MinusZ };

/// Lays y along the axis, and x and z across it as one would draw them looking at that side.
Mat4 Laid(Axis axis) {
  const float sign = axis >= Axis::MinusX ? -1 : 1;
  // The columns say where x, y and z go. Only the one for y changes sign.
  if (axis == Axis::X || axis == Axis::MinusX) return glm::mat3{kForward, kRight * sign, kUp};
  if (axis == Axis::Z || axis == Axis::MinusZ) return glm::mat3{kRight, kForward * sign, kUp};
  return glm::mat3{kRight, kUp * sign, kForward};
}

/// The element's own placement, and its mirror images.
std::vector<Mat4> ReadPlacements(Attributes& attributes) {
  const Vec3 at = attributes.Get("at", Vec3{0}) + attributes.Get("on", Vec3{0});
  const Mat4 turned = glm::translate(Mat4{1}, at) * glm::mat4_cast(Euler(attributes.Get("rot", Vec3{0})));
  // Scales first, then turns, then moves.
  std::vector<Mat4> placements{glm::scale(turned, attributes.Get("scale", Vec3{1}))};
  attributes.With("mirror", [&](std::string_view text) {
    for (const std::string_view word : Words(text)) {
      if (word != "x" && word != "y" && word != "z") throw std::invalid_argument("expected x, y or z");
      Mat4 mirror{1};
      mirror[word[0] - 'x'] *= -1;
      // The count is fixed beforehand because the list grows in the loop. Each letter doubles it,
      // so "x z" makes four. Mirroring comes after the placement, so a shape at x = 2 gets its
      // twin at x = -2.
      for (std::size_t i = 0, count = placements.size(); i < count; ++i) placements.push_back(mirror * placements[i]);
    }
  });
  return placements;
}

struct KnownLists {
  // Weak, so that a list dies with its last user. The expired entry stays and is filled again by
  // Of.
  std::unordered_map<std::uint64_t, std::weak_ptr<const ShapeList>> byFingerprint;
};

}  // namespace

/// What a shape takes over from the groups round it.
struct ShapeList::Setting {
  std::vector<Mat4> placements{Mat4{1}};
  // An Ink's defaults mean the plain paint, so a shape without a colour shows the paint round it.
  Ink color;
  Ink paint;
  float shade = 1;
  float gloss = 0;
  float glow = 0;
  bool shadow = true;
  bool flat = false;

  void Read(Attributes& attributes) {
    const std::vector<Mat4> own = ReadPlacements(attributes);
    for (const Mat4& outer : std::exchange(placements, {})) {
      // The element's own placement acts first, then the group's. The numbers multiply: two outer
      // and four own make eight.
      for (const Mat4& inner : own) placements.push_back(outer * inner);
    }
    // A paint may build on the one outside it, while a colour replaces the outer colour. The two
    // meet only in Placed, so a group's colour still follows a paint set further in.
    attributes.With("paint", [&](std::string_view text) { paint = ParseInk(text).Painted(paint); });
    attributes.With("color", [&](std::string_view text) { color = ParseInk(text); });
    attributes("shade", shade);
    attributes("gloss", gloss);
    attributes("glow", glow);
    attributes("shadow", shadow);
    attributes("flat", flat);
    // A name only tells the reader what the shape is.
    attributes.Get<std::string>("name", {});
  }
};

struct ShapeList::Entry {
  Loft loft;
  Setting setting;
  Axis axis = Axis::Y;
  Vec2 taper{1};
  Vec2 shift{0};
  bool standing = false;

  Patch Surface() const {
    Patch patch = loft.Build();
    if (axis != Axis::Y) patch.Transform(Laid(axis));
    if (taper != Vec2{1} || shift != Vec2{0}) patch.Taper(taper, shift);
    // Measured after laying and tapering, which can move the lowest point. One at -0.5 is lifted
    // by 0.5.
    if (standing) patch.Transform(glm::translate(Mat4{1}, -kUp * patch.Extent().min.y));
    if (setting.flat) patch.Facet();
    return patch;
  }

  Geometry::Piece Placed(Patch patch, const Mat4& placement) const {
    patch.Transform(placement);
    // A profile of at most two points that starts with an upward normal counts as a flat sheet,
    // and casts no shadow whatever the setting.
    const bool solid = loft.profile.front().normal != Vec2{0, 1} || loft.profile.size() > 2;
    Geometry::Piece piece{.bounds = patch.Extent(), .castsShadow = setting.shadow && solid};
    const Ink ink = setting.color.Painted(setting.paint);
    const float height = piece.bounds.Size().y;
    for (const auto& [position, normal] : patch.points) {
      // Shade applies in full at the bottom and fades to 1 at the top: 0.6 gives 0.8 halfway up. A
      // shape without height counts as all top, which avoids dividing by zero.
      const float up = height > 1e-4f ? (position.y - piece.bounds.min.y) / height : 1;
      piece.vertices.push_back({position, normal,
                                Bytes(Vec4{ink.base, ink.paintShare} * glm::mix(setting.shade, 1.0f, up)),
                                Bytes({setting.gloss, setting.glow, 0, 0})});
    }
    for (const auto& triangle : patch.triangles)
      piece.indices.insert(piece.indices.end(), triangle.begin(), triangle.end());
    return piece;
  }
};

std::shared_ptr<const ShapeList> ShapeList::Of(const Element& source) {
  if (!source.made) {
    Fingerprint fingerprint;
    // Must cover just what the constructor reads: a model with its own attributes, but only the
    // children of any other element.
    source.tag == "model" ? fingerprint.Add(source) : fingerprint.Add(source.children);
    std::weak_ptr<const ShapeList>& known = PerRun<KnownLists>().byFingerprint[fingerprint.Value()];
    std::shared_ptr<const ShapeList> list = known.lock();
    // If reading throws, neither the table nor the element is changed, so a later call reads
    // again.
    if (!list) known = list = std::make_shared<const ShapeList>(source);
    source.made = list;
  }
  return std::static_pointer_cast<const ShapeList>(source.made);
}

ShapeList::ShapeList(const Element& source) {
  if (source.tag == "model") {
    Read(source, {});
    return;
  }
  for (const Element& child : source.children) Read(child, {});
}

// Defined here because Entry is incomplete in the header, and destroying the vector needs the
// whole type.
ShapeList::~ShapeList() = default;

void ShapeList::Read(const Element& element, Setting setting) {
  Attributes attributes(element);
  setting.Read(attributes);
  if (element.tag == "group" || element.tag == "model") {
    for (const Element& child : element.children) Read(child, setting);
  } else if (std::optional<Loft> loft = ReadPrimitive(attributes)) {
    if (!element.children.empty()) element.Fail("a shape cannot hold other elements; use a <group>");
    Entry entry{.loft = std::move(*loft), .setting = std::move(setting), .standing = element.Find("on") != nullptr};
    attributes("axis", entry.axis, {"x", "y", "z", "-x", "-y", "-z"});
    attributes("taper", entry.taper);
    attributes("shift", entry.shift);
    m_entries.push_back(std::move(entry));
  } else {
    element.Fail(fmt::format("<{}> is not a shape", element.tag));
  }
  // Has to follow every read of an attribute. An axis on a group ends up here, as only shapes read
  // it.
  attributes.RejectUnread();
}

const std::shared_ptr<const Geometry>& ShapeList::GetGeometry() const {
  if (m_geometry) return m_geometry;
  std::vector<Geometry::Piece> pieces;
  // The entries are gone after this, so later calls depend on the geometry kept below.
  for (const Entry& entry : std::exchange(m_entries, {})) {
    const Patch surface = entry.Surface();
    if (surface.triangles.empty()) continue;
    for (const Mat4& placement : entry.setting.placements) pieces.push_back(entry.Placed(surface, placement));
  }
  return m_geometry = std::make_shared<const Geometry>(std::move(pieces));
}

}  // namespace Quarvel
