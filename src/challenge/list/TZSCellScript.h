// One row of the challenge list: the title of a group, and its tiles, which are borrowed from the list.
#pragma once

#include "save/ChallengeCatalogue.h"
#include "screens/list/ICellScript.h"

namespace Quarvel {

class GridLayout;
class TZSScrollView;
class Text;

class TZSCellScript : public Hrd::ICellScript<TZSCellData> {
 public:
  /// Shows `cellData`.
  void Init(TZSScrollView& tzsScrollView);
  /// Gives the tiles back.
  void Recyle() const;

 protected:
  void Bind(Fields& fields) override;

 private:
  Handle<GridLayout> m_tContent;
  Handle<Text> m_lbTitle;
  /// The marks beside the title.
  Handle<Node> m_openMark;
  Handle<Node> m_lockMark;
  Handle<TZSScrollView> m_tzsScrollView;
};

}  // namespace Quarvel
