/*
 * Fills both reward tables from `kRankBands`, so the text follows the same bands that RankAward
 * pays by.
 */
#include "screens/ranks/RankAwardBill.h"

#include "core/Core.h"
#include "engine/ui/ScrollView.h"
#include "screens/ranks/RankPrizes.h"

namespace Quarvel {
namespace {

std::string RanksText(int band) {
  // A band stores only its last rank; the first follows from the band before. After a band ending
  // at 3, one ending at 10 reads 第4-10名.
  const int first = band == 0 ? 1 : kRankBands[band - 1].lastRank + 1;
  const int last = kRankBands[band].lastRank;
  // The last band is open-ended and names the rank it comes after, hence `first - 1`.
  if (band + 1 == std::ssize(kRankBands)) return fmt::format("{}名以后", first - 1);
  return first == last ? fmt::format("第{}名", first) : fmt::format("第{}-{}名", first, last);
}

// The member pointer picks the daily or weekly prize. `rows` needs a child for every band, in band
// order.
void FillRows(const Node& rows, RankPrize RankBand::*column) {
  for (int band = 0; band < std::ssize(kRankBands); ++band) {
    Node& row = rows.Child(band);
    const RankPrize& prize = kRankBands[band].*column;
    row.At("Ranks").Require<Text>().text = RanksText(band);
    row.At("Coins/Nums").Require<Text>().text = std::to_string(prize.coins);
    row.At("Medals/Nums").Require<Text>().text = std::to_string(prize.medals);
  }
}

}  // namespace

void RankAwardBill::Bind(Fields& fields) {
  fields("m_scrollRect", m_scrollRect);
  fields("m_dailyRows", m_dailyRows);
  fields("m_weeklyRows", m_weeklyRows);
}

void RankAwardBill::OnCreate() {
  FillRows(*m_dailyRows, &RankBand::daily);
  FillRows(*m_weeklyRows, &RankBand::weekly);
}

void RankAwardBill::MoveByNPos(float np) const { m_scrollRect->SetNormalizedPosition(np); }

}  // namespace Quarvel
