// The cross-promotion icon of the displays (ui/parts/IconAd): it goes through the service's list, one picture at a
// time. It does nothing until its node is switched on, which a display does only when `DontDestroy::IsIconAdCanShow`.
#pragma once

#include <map>

#include "engine/base/Random.h"
#include "engine/ui/Graphic.h"
#include "host/IconAdData.h"

namespace Quarvel {

class MyIconAd : public Component {
 public:
  /// What all icons of a run share, so that each goes on where the last one stood.
  struct Shared {
    /// Empty until a list with something in it has arrived.
    IconAdData _sIconAdData;
    std::map<std::string, Ref<Sprite>> _sAdTextureCache;
    std::size_t _curIndex = 0;
    bool fetching = false;
    Signal<> arrived;
  };

  static Shared& Statics();

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override { m_shake = Start(Shake()); }
  void OnDisable() override { m_shake.Stop(); }
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine Shake();
  void ShowAd();
  void ShowCurrentItem();
  void Apply(const Ref<Sprite>& picture);

  Handle<Image> m_image;
  /// Comes with the first picture: until then there is nothing to close.
  Handle<Node> m_closeButton;
  RoutineHandle m_shake;
  Random m_random;
  bool _running = false;
  float _elapasedTime = 0;  ///< Real seconds on the current item.
};

}  // namespace Quarvel
