// The offer of one of the grid puzzle's props for a video. The puzzle goes on behind it, and once the attempt is won
// or lost the offer closes and grants nothing.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {
class Image;
class Text;
}  // namespace Quarvel

namespace Quarvel::Hrd {

class HrdProp : public Component {
 public:
  enum class PropType { RemoveCar, AddStep, AddTime };

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Btn_Video();
  void Grant();
  Routine RemoveCar();
  void Close() const;

  PropType m_propType = PropType::RemoveCar;
  Handle<Image> m_ImgIc;
  Handle<Text> m_lbDesc;
};

}  // namespace Quarvel::Hrd
