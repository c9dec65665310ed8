/*
 * Fills one ranking row, which may be used again for another player. Init settles whether the row
 * is the player's own, and that decides the name, the avatar and the background. The avatar
 * arrives later through a callback, which checks that the row still wants it.
 */
#include "screens/ranks/RankItemUI.h"

#include "core/Core.h"
#include "host/MyHttp.h"
#include "screens/ranks/RankLayer.h"
#include "screens/ranks/RankPrizes.h"

namespace Quarvel {
namespace {

constexpr int kWinners = 3;
constexpr int kPlainBackground = 3;
constexpr int kMyBackground = 4;
constexpr int kFirstSmallRank = 99;
constexpr float kRankSize = 30;
constexpr float kSmallRankSize = 24;
constexpr const char* kDefaultName = "游客";
constexpr int kNameLength = 8;

/// A longer name ends in an ellipsis, so that it keeps clear of the score.
std::string Shortened(const std::string& name) {
  // Byte offsets where UTF-8 characters begin, so that a cut never splits one. Continuation bytes
  // have the form 10xxxxxx. Nine three-byte characters are cut at byte 21, which leaves seven and
  // the ellipsis: eight in all.
  std::vector<std::size_t> starts;
  for (std::size_t byte = 0; byte < name.size(); ++byte) {
    const bool continuesCharacter = (name[byte] & 0xC0) == 0x80;
    if (!continuesCharacter) starts.push_back(byte);
  }
  return std::ssize(starts) <= kNameLength ? name : name.substr(0, starts[kNameLength - 1]) + "…";
}

// An index without a child, such as a negative one, hides them all.
void ShowOnlyChild(const Node& parent, int shown) {
  for (int child = 0; child < parent.ChildCount(); ++child) parent.Child(child).SetActive(child == shown);
}

}  // namespace

void RankItemUI::Bind(Fields& fields) {
  fields("m_lbRank", m_lbRank);
  fields("m_lbName", m_lbName);
  fields("m_lbScore", m_lbScore);
  fields("m_RImgHead", m_RImgHead);
  fields("sp_avatarDefault", sp_avatarDefault);
  fields("m_backgrounds", m_backgrounds);
  fields("m_badges", m_badges);
  fields("m_boxes", m_boxes);
  fields("m_objRankPack", m_objRankPack);
  fields("m_ignoreBox", m_ignoreBox);
  fields.Click("Btn_BoxClick", [this] { Btn_BoxClick(); });
}

void RankItemUI::Init(const RankItemData& row, int myRank) {
  // Matched by rank alone, so an unranked player's own strip matches too when both ranks are -1.
  const bool mine = row.rank == myRank;
  const MyPlatformUtils::State& profile = MyPlatformUtils::Statics();
  const std::string& name = mine ? profile.sNickName : row.name;
  m_lbName->text = name.empty() ? kDefaultName : Shortened(name);
  m_lbScore->text = std::to_string(row.score);
  ShowRank(row.rank, mine);
  ShowAvatar(mine ? profile.sAvatarUrl : row.avatarUrl);
}

void RankItemUI::ShowRank(int rank, bool mine) const {
  const bool ranked = rank > 0;
  const bool winner = ranked && rank <= kWinners;
  // Ranks 1 to 3 use children 0 to 2, but the player's own background wins even over those.
  ShowOnlyChild(*m_backgrounds, mine ? kMyBackground : winner ? rank - 1 : kPlainBackground);
  ShowOnlyChild(*m_badges, rank - 1);
  m_objRankPack->SetActive(!winner);
  m_lbRank->text = ranked ? std::to_string(rank) : "未上榜";
  m_lbRank->size = rank < kFirstSmallRank ? kRankSize : kSmallRankSize;
  m_boxes->SetActive(ranked && !m_ignoreBox);
  // For an unranked row the parent is hidden, so the box chosen here does not show.
  ShowOnlyChild(*m_boxes, RankBandOf(rank));
}

void RankItemUI::ShowAvatar(const std::string& url) {
  m_avatarUrl = url;
  // Set at once, so that a reused cell does not keep the former player's face while the new one
  // loads, or when there is no address.
  m_RImgHead->sprite = sp_avatarDefault;
  if (url.empty()) return;
  MyHttp::Instance->GetAvatar(url, *this, [this, url](Ref<Sprite> picture) {
    // Drops a failed load, and an answer that comes after the cell has stopped or moved on to
    // another address.
    if (picture && Running() && url == m_avatarUrl) m_RImgHead->sprite = std::move(picture);
  });
}

// The row must sit below a RankLayer in the tree, as the click is handed up to it.
void RankItemUI::Btn_BoxClick() const { GetNode().GetAbove<RankLayer>()->Btn_ViewAwardBill(); }

}  // namespace Quarvel
