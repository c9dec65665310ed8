/*
 * Builds screens from templates under one of four layer nodes and keeps handles to some of them.
 * `Place` serves ordinary screens and `PlacePop` the short-lived ones; both take a template that
 * was loaded either at once or through a callback. Screens may destroy themselves at any moment,
 * so handles to them are tested before use.
 */
#include "core/UIMgr.h"

#include <utility>

#include "core/ResMgr.h"
#include "core/SceneRoot.h"
#include "engine/scene/Instantiate.h"

namespace Quarvel {

UIMgr::UIMgr(Node& canvas)
    : uiCanvas(canvas), m_layers{canvas.At("Deep"), canvas.At("Main"), canvas.At("Panel"), canvas.At("Pop")} {}

UIMgr& UIMgr::Current() { return SceneRoot::Current()->UI(); }

Node& UIMgr::Place(const Ref<Template>& source, UIType type) const {
  Node& screen = Instantiate(source, Layer(type));
  screen.SetLocalScale(1);
  screen.SetLocalPosition(Vec3{0});
  return screen;
}

Node& UIMgr::PlacePop(const Ref<Template>& source, UIType type) {
  Node& pop = Instantiate(source, Layer(type == UIType::Panel ? UIType::Panel : UIType::Deep));
  pop.SetLocalScale(1);
  // Drops pops that are gone already, so that the queue does not keep growing between two calls of
  // `CleanPop`.
  std::erase_if(popQueue, [](const Handle<Node>& earlier) { return !earlier; });
  popQueue.emplace_back(pop);
  return pop;
}

Node& UIMgr::LoadUIRes(std::string_view key, UIType type) {
  Node& screen = Place(ResMgr::Load(key), type);
  uiIns.insert_or_assign(std::string(key), screen);
  return screen;
}

Node* UIMgr::GetInsObj(std::string_view name) const {
  const auto found = uiIns.find(name);
  return found == uiIns.end() ? nullptr : found->second.Get();
}

void UIMgr::Close(std::string_view key) {
  if (Node* screen = GetInsObj(key)) screen->Destroy();
}

void UIMgr::AsyncLoadUIRes(std::string_view key, UIType type, const Object& owner, Opened<Node> callback) {
  // The callback uses `this` and the canvas, so it is tied to the canvas as well: `owner` may
  // belong to something else.
  ResMgr::AsyncLoad(key, owner,
                    Owned(*uiCanvas, [this, type, callback = std::move(callback)](const Ref<Template>& source) {
                      Node& screen = Place(source, type);
                      if (callback) callback(screen);
                    }));
}

Node& UIMgr::LoadUIPopRes(std::string_view key, UIType type) { return PlacePop(ResMgr::Load(key), type); }

void UIMgr::AsyncLoadUIPopRes(std::string_view key, UIType type, const Object& owner, Opened<Node> callback) {
  ResMgr::AsyncLoad(key, owner,
                    Owned(*uiCanvas, [this, type, callback = std::move(callback)](const Ref<Template>& source) {
                      Node& pop = PlacePop(source, type);
                      if (callback) callback(pop);
                    }));
}

void UIMgr::CleanPop() {
  // The queue is emptied before the first `Destroy`, so a pop that is added meanwhile stays queued
  // for the next call.
  for (const Handle<Node>& pop : std::exchange(popQueue, {})) {
    if (pop) pop->Destroy();
  }
}

void UIMgr::HomeIsOpenAndNoVisible(bool hide) {
  if (Node* home = GetInsObj("HomePanel")) ShowDisplay(*home, !hide);
}

void UIMgr::ShowDisplay(Node& display, bool show) {
  m_display = display;
  m_displayAsked = show;
  PlaceDisplay();
}

void UIMgr::KeepDisplayHidden(Node& display, const Node& screen) {
  m_display = display;
  m_displayHiders.emplace_back(screen);
  PlaceDisplay();
}

void UIMgr::PlaceDisplay() {
  std::erase_if(m_displayHiders, [](const Handle<const Node>& screen) { return !screen; });
  // A request to show while a hider lives is only remembered: the display stays at 1000, 1000
  // until a later call finds the list empty, and then goes to 0, 0.
  const bool shown = m_displayAsked && m_displayHiders.empty();
  if (m_display) m_display->SetAnchoredPosition(shown ? Vec2{0} : kOutOfSight);
}

}  // namespace Quarvel
