// One page of the shop: a cell for every skin of one kind, under a stage with the skin that is worn.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"
#include "save/SkinInfo.h"

namespace Quarvel {

class SkinCard;
class SkinItem;
class Slider;
class Text;

class TabContent : public Component {
 public:
  /// Wears the skin, at once, and redraws.
  void Selecte(int index);

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  /// Draws the page with that skin selected.
  void Init(int index) const;

  SkinType m_skinType = SkinType::Car;
  Ref<Template> m_cell;
  Handle<Node> m_content;
  Handle<SkinCard> m_stage;
  Handle<Slider> m_collected;
  Handle<Text> m_lbCollected;
  std::vector<Handle<SkinItem>> m_items;
};

}  // namespace Quarvel
