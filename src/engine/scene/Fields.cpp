/*
 * Finds the nodes that template paths name and reports what does not fit.
 */
#include "engine/scene/Fields.h"

#include "engine/base/TypeName.h"

namespace Quarvel {

// Has to come after Bind, since it judges by what Bind has asked for.
void Fields::Finish() const {
  RejectUnread();
  if (!m_childrenRead && !Source().children.empty()) Source().Fail("cannot hold other elements");
}

Node& Fields::FindNode(std::string_view path) const {
  Node* const node = m_component.GetNode().Find(path);
  if (!node) Source().Fail(fmt::format("there is no node \"{}\"", path));
  return *node;
}

void Fields::FailForComponent(std::string_view path, const std::type_info& type) const {
  Source().Fail(fmt::format("the node \"{}\" has no {}", path, TypeName(type)));
}

}  // namespace Quarvel
