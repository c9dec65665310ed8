// Opens screens, by their short names in assets/tables, in the four layers of a scene's canvas. Each scene root has
// one; `UIMgr::Current()` is that of the scene that is running.
//
//   UIMgr::Current().Open("AddCoinPanel", UIType::Pop);
//   UIMgr::Current().Open<FailPanel>("FailPanel", UIType::Pop, [type](FailPanel& panel) { panel.SetType(type); });
//
// An asynchronous loader hands the screen over at once when its template is loaded already, else in a later frame;
// either way before the screen's first frame. Without an `owner` the request lasts as long as the scene, so the caller
// may close itself meanwhile, and the callback must not capture `this`. With one, nothing opens once it is gone.
// A screen closes by destroying its own node.
#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace Quarvel {

/// Back to front.
enum class UIType { Deep, Main, Panel, Pop };

class UIMgr : public Object {
 public:
  template <class T>
  using Opened = std::function<void(T&)>;

  /// The anchored position of a screen that lives on unseen.
  static constexpr Vec2 kOutOfSight{1000, 1000};

  explicit UIMgr(Node& canvas);

  /// Throws when the scene has no root.
  static UIMgr& Current();

  Node& UICanvas() const { return *uiCanvas; }
  Node& Layer(UIType type) const { return *m_layers.at(static_cast<int>(type)); }
  Node& PanelTransform() const { return Layer(UIType::Panel); }
  Node& PopTransform() const { return Layer(UIType::Pop); }

  /// `AsyncLoadUIRes`, then stretches the screen over its layer and hands over its component T (or its node).
  template <class T = Node>
  void Open(std::string_view key, UIType type, const Object& owner, std::type_identity_t<Opened<T>> opened = {}) {
    AsyncLoadUIRes(key, type, owner, [opened = std::move(opened)](Node& screen) { HandOver<T>(screen, opened); });
  }
  template <class T = Node>
  void Open(std::string_view key, UIType type, std::type_identity_t<Opened<T>> opened = {}) {
    Open<T>(key, type, *this, std::move(opened));
  }

  /// The last step of `Open`, for a template from elsewhere, such as a scene's set of ManualCache.
  template <class T = Node>
  void Show(const Ref<Template>& source, UIType type, const std::type_identity_t<Opened<T>>& opened = {}) {
    HandOver<T>(Place(source, type), opened);
  }

  /// At once, from the preload list; centred, not stretched. Only these are registered under their key, where the
  /// later of two takes the earlier one's place.
  Node& LoadUIRes(std::string_view key, UIType type);
  /// Null when none is registered or it has been destroyed.
  Node* GetInsObj(std::string_view name) const;
  void Close(std::string_view key);

  /// Centred, not stretched.
  void AsyncLoadUIRes(std::string_view key, UIType type, const Object& owner, Opened<Node> callback);

  /// Bubbles and arrows over the lot, which last until `CleanPop` at most. Any layer but Panel means Deep.
  Node& LoadUIPopRes(std::string_view key, UIType type);
  void AsyncLoadUIPopRes(std::string_view key, UIType type, const Object& owner, Opened<Node> callback);
  void CleanPop();
  void CleanDeep() const { Layer(UIType::Deep).DestroyChildren(); }

  /// Moves the main scene's display off the canvas, where it lives on, or back: `ShowDisplay` on "HomePanel".
  void HomeIsOpenAndNoVisible(bool hide);
  /// Every move of a scene's display off the canvas and back comes here. It comes back only once no screen that keeps
  /// it hidden lives any more, so that a dialog closing over such a screen leaves the display where it is.
  void ShowDisplay(Node& display, bool show);
  /// Keeps the display out of sight for as long as `screen` lives, whoever asks for it meanwhile. Once the screen has
  /// gone, `PlaceDisplay` brings the display back unless it was asked to stay away.
  void KeepDisplayHidden(Node& display, const Node& screen);
  void PlaceDisplay();

 private:
  template <class T>
  static void HandOver(Node& screen, const Opened<T>& opened) {
    screen.Stretch();
    if (!opened) return;
    if constexpr (std::is_same_v<T, Node>) {
      opened(screen);
    } else {
      opened(screen.Require<T>());
    }
  }

  Node& Place(const Ref<Template>& source, UIType type) const;
  Node& PlacePop(const Ref<Template>& source, UIType type);

  Handle<Node> uiCanvas;
  std::array<Handle<Node>, 4> m_layers;
  std::map<std::string, Handle<Node>, std::less<>> uiIns;
  std::vector<Handle<Node>> popQueue;
  Handle<Node> m_display;
  bool m_displayAsked = true;
  std::vector<Handle<const Node>> m_displayHiders;
};

}  // namespace Quarvel
