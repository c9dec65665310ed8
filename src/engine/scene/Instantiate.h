// Turns templates into nodes (see docs/templates.md).
#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace Quarvel {

/// The components that templates may name. The engine's own are there from the start.
class ComponentRegistry {
 public:
  ComponentRegistry();

  template <class T>
  void Add(std::string name) {
    m_makers[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }

  /// Null for an unknown name.
  std::unique_ptr<Component> Make(std::string_view name) const;

  /// For tools that want only a template's looks: unknown components are left out instead of being an error.
  bool skipUnknown = false;

 private:
  std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> m_makers;
};

/// Clones the template as the last child of `parent`: builds the nodes, binds all fields, then runs OnCreate and
/// OnEnable, parents before children. A fault in the template throws an AssetError and leaves nothing behind.
Node& Instantiate(const Template& source, Node& parent);
/// Throws for a null template, as a failed load hands over.
Node& Instantiate(const Ref<Template>& source, Node& parent);
/// Keeps the template loaded for the rest of the run.
Node& Instantiate(std::string_view address, Node& parent);

/// Builds and binds a copy without running it, then drops it. Throws what `Instantiate` would, and makes the
/// template's meshes ahead of their first use.
void Rehearse(const Template& source);

}  // namespace Quarvel
