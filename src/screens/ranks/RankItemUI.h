// One player's line of a ranking: a cell of the list, or the player's own strip below it.
#pragma once

#include "engine/assets/Asset.h"
#include "screens/list/ICellScript.h"
#include "screens/ranks/RankData.h"

namespace Quarvel {

class Image;
class Text;

class RankItemUI : public Hrd::ICellScript<RankItemData> {
 public:
  /// The row whose rank is `myRank` is the player's: highlighted, with the name and the avatar of the profile.
  void Init(const RankItemData& row, int myRank);

 protected:
  void Bind(Fields& fields) override;

 private:
  void ShowRank(int rank, bool mine) const;
  void ShowAvatar(const std::string& url);
  void Btn_BoxClick() const;

  Handle<Text> m_lbRank, m_lbName, m_lbScore;
  Handle<Image> m_RImgHead;
  Ref<Sprite> sp_avatarDefault;
  /// Of each of these nodes one child shows at most. Backgrounds: the three winners', the others', the player's.
  Handle<Node> m_backgrounds, m_badges, m_boxes;
  Handle<Node> m_objRankPack;
  bool m_ignoreBox = false;
  /// A picture that arrives for another address was meant for a row that this cell showed before.
  std::string m_avatarUrl;
};

}  // namespace Quarvel
