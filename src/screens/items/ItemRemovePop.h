// The offer of one item for a video, over either lot, which it holds meanwhile. From the third main level on, the first
// refusal plays a forced video that grants the item all the same. Nothing is sold for a lot that is no longer in play:
// the offer withdraws when the lot is won beneath it, and is not made when it arrives after the lot was decided.
#pragma once

#include "engine/scene/Component.h"
#include "host/ZRParam.h"

namespace Quarvel {

class Image;
class Text;

enum class HomeFunctionType { RemoveCar, AddWalk, AddTime };

class ItemRemovePop : public Component {
 public:
  /// The take button.
  void InvokeFunction();
  /// The refuse button, and a forced video that was not watched.
  void Close();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  ZRParam Video() const;
  void Grant();
  void Resume() const;

  HomeFunctionType homeFunctionType = HomeFunctionType::RemoveCar;
  Handle<Text> addDes;
  Handle<Image> m_ImgIc;
  bool haveForcedVideo = false;
};

}  // namespace Quarvel
