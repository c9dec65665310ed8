// Shows one skin: its picture (ui/skins/Picture) and its name, both somewhere below this node.
#pragma once

#include "engine/scene/Node.h"
#include "save/SkinInfo.h"

namespace Quarvel {

class Image;
class Text;

class SkinCard : public Component {
 public:
  void Show(SkinType type, int id) const;

 protected:
  void Bind(Fields& fields) override;

 private:
  Handle<Image> m_picture;
  /// Round the pictures of scenes, which have no clear background.
  Handle<Node> m_frame;
  Handle<Text> m_name;
};

}  // namespace Quarvel
