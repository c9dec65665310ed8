// What a template may set on a component.
//
//   void FailPanel::Bind(Fields& fields) {
//     fields("aliveBtn", aliveBtn);                      // Handle<Button>, from aliveBtn="Card/aliveBtn"
//     fields("speed", speed);                            // float, from speed="10"
//     fields("kind", kind, {"RemoveCar", "AddWalk"});    // an enumeration
//     fields.Click("Btn_Rank", [this] { Btn_Rank(); });  // from Btn_Rank="btn_rank"
//   }
//
// Values (see Attributes.h) keep their defaults when the template says nothing. A handle, or a click, that the
// template does not mention is bound to the descendant that has the field's name, and it is an error when there is
// none.
#pragma once

#include "engine/assets/Attributes.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class Button;

class Fields : public Attributes {
 public:
  Fields(const Element& element, Component& component) : Attributes(element), m_component(component) {}

  using Attributes::operator();

  /// A node, or a component of it, by a path from the component's node (see `Node::Find`).
  template <class T>
  void operator()(std::string_view name, Handle<T>& handle) {
    if (!Optional(name, handle)) handle = Resolve<T>(name);
  }

  /// A handle that stays empty unless the template sets it.
  template <class T>
  bool Optional(std::string_view name, Handle<T>& handle) {
    return With(name, [&](std::string_view path) { handle = Resolve<T>(path); });
  }

  /// Paths separated by blanks.
  template <class T>
  void operator()(std::string_view name, std::vector<Handle<T>>& handles) {
    With(name, [&](std::string_view paths) {
      for (const std::string_view path : Words(paths)) handles.emplace_back(Resolve<T>(path));
    });
  }

  /// Connects a handler to a signal of a control: `fields.Handler("Btn_TabCar", &Toggle::onChange, ...)`.
  template <class Control, class ControlSignal, class Listener>
  void Handler(std::string_view name, ControlSignal Control::*signal, Listener listener) {
    Handle<Control> control;
    (*this)(name, control);
    ((*control).*signal).Connect(m_component, std::move(listener));
  }

  template <class Control = Button>
  void Click(std::string_view name, Action handler) {
    Handler(name, &Control::onClick, std::move(handler));
  }

  /// The elements inside the component's own. They are an error unless the component asks for them.
  const std::vector<Element>& Children() {
    m_childrenRead = true;
    return Source().children;
  }

  /// Throws for an attribute or a child element that the component did not ask for.
  void Finish() const;

 private:
  template <class T>
  T* Resolve(std::string_view path) const {
    if constexpr (std::is_same_v<T, Node>) {
      return &FindNode(path);
    } else {
      T* component = FindNode(path).Get<T>();
      if (!component) FailForComponent(path, typeid(T));
      return component;
    }
  }

  Node& FindNode(std::string_view path) const;
  [[noreturn]] void FailForComponent(std::string_view path, const std::type_info& type) const;

  Component& m_component;
  bool m_childrenRead = false;
};

}  // namespace Quarvel
