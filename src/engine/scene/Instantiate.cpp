/*
 * Builds a template's node tree apart from the world, binds its components, and only then hangs it
 * under a parent and starts it. A fault found while building or binding throws before the parent
 * is touched. The other ways to instantiate end in the same TemplateBuilder, and Rehearse stops
 * before placing.
 */
#include "engine/scene/Instantiate.h"

#include <set>

#include "engine/Runtime.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Fields.h"

namespace Quarvel {
namespace {

constexpr std::pair<std::string_view, Vec2> kNamedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// Takes a name from the table or else numbers, and gives the centre if the attribute is missing. Y
// grows upwards, so "top" is 1.
Vec2 ReadPoint(Attributes& read, std::string_view attribute) {
  Vec2 point{0.5f};
  read.With(attribute, [&](std::string_view text) {
    const auto* named = std::ranges::find(kNamedPoints, text, &std::pair<std::string_view, Vec2>::first);
    if (named == std::end(kNamedPoints)) {
      Parse(text, point);
    } else {
      point = named->second;
    }
  });
  return point;
}

}  // namespace

class TemplateBuilder {
 public:
  /// Builds and binds the nodes, outside the world.
  explicit TemplateBuilder(const Element& top) : m_top(std::make_unique<Node>("")) {
    Build(top, *m_top);
    // Binding waits until the whole tree stands, because a handle may name a node that comes later
    // in the template.
    for (const auto& [component, element] : m_components) {
      Fields fields(*element, *component);
      // Writes the field directly, as SetEnabled would already update the running state.
      fields("enabled", component->m_enabled);
      component->Bind(fields);
      fields.Finish();
    }
  }

  Node& PlaceUnder(Node& parent) {
    // Collected before the move, which leaves m_top empty.
    const std::vector<Component*> components = m_top->ComponentsBelow();
    Node& top = parent.Adopt(std::move(m_top));
    for (Component* component : components) component->Create();
    // A second pass, so that an OnEnable called from here finds the whole template created.
    for (Component* component : components) component->UpdateRunning();
    return top;
  }

 private:
  void Build(const Element& element, Node& node) {
    ReadNode(element, node);
    const ComponentRegistry& registry = Runtime::Instance().components;
    // Only "node" elements are descended into. Elements inside a component are left to its Bind,
    // which gets them through Fields::Children.
    for (const Element& child : element.children) {
      if (child.tag == "node") {
        Build(child, node.AddChild(""));
      } else if (std::unique_ptr<Component> component = registry.Make(child.tag)) {
        m_components.emplace_back(&node.Attach(std::move(component)), &child);
      } else if (!registry.skipUnknown) {
        child.Fail("unknown component");
      }
    }
  }

  static void ReadNode(const Element& element, Node& node) {
    Attributes read(element);
    read("name", node.name);
    read("tag", node.tag);
    read("layer", node.layer);
    node.SetActive(read.Get("active", true));
    read("at", node.m_position);
    read("scale", node.m_scale);
    if (Vec3 degrees{0}; read("rot", degrees)) node.m_rotation = Euler(degrees);
    ReadRectangle(read, node);
    // Comes last, since any attribute not read by then is an error.
    read.RejectUnread();
  }

  static void ReadRectangle(Attributes& read, Node& node) {
    read("size", node.m_sizeBeyondAnchors);
    node.m_pivot = ReadPoint(read, "pivot");
    node.m_anchorMin = node.m_anchorMax = ReadPoint(read, "anchor");

    int stretchedAxes = 0;  // A bit for each.
    // The position in the list is the bit mask: "x" is 1, "y" is 2 and "all" is 3, which sets both
    // bits.
    read("stretch", stretchedAxes, {"none", "x", "y", "all"});
    const Vec4 inset = read.Get("inset", Vec4{0});
    for (int axis = 0; axis < 2; ++axis) {
      if (!(stretchedAxes >> axis & 1)) continue;
      // The inset lists left, bottom, right, top. With stretch "x", inset 10 0 30 0 and a central
      // pivot, the size beyond the anchors drops by 40 and the position moves by -10: under a
      // parent 200 wide, the node spans 10 to 170.
      const float before = inset[axis];
      const float after = inset[axis + 2];
      node.m_anchorMin[axis] = 0;
      node.m_anchorMax[axis] = 1;
      node.m_sizeBeyondAnchors[axis] -= before + after;
      node.m_position[axis] += glm::mix(before, -after, node.m_pivot[axis]);
    }
  }

  std::unique_ptr<Node> m_top;
  std::vector<std::pair<Component*, const Element*>> m_components;
};

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  const auto found = m_makers.find(name);
  return found == m_makers.end() ? nullptr : found->second();
}

Node& Instantiate(const Template& source, Node& parent) { return TemplateBuilder(source.root).PlaceUnder(parent); }

Node& Instantiate(const Ref<Template>& source, Node& parent) {
  if (!source) throw AssetError(fmt::format("there is no template to put under \"{}\"", parent.name));
  return Instantiate(*source, parent);
}

Node& Instantiate(std::string_view address, Node& parent) {
  struct Kept : std::set<Ref<Template>> {};
  // The set's own reference is what keeps the template loaded; inserting one that is already there
  // just returns the kept entry.
  return Instantiate(*PerRun<Kept>().insert(Assets::Load<Template>(address)).first, parent);
}

// Nothing is created, so dropping the builder frees the nodes without OnCreate or OnDestroy having
// run.
void Rehearse(const Template& source) { const TemplateBuilder unplaced(source.root); }

}  // namespace Quarvel
