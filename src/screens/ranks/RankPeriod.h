// The calendar day or week over which a ranking runs. Times are local milliseconds (see MyTimeUtils.h).
#pragma once

#include <cstdint>
#include <string>

namespace Quarvel {

class RankPeriod {
 public:
  static RankPeriod Today();
  static RankPeriod ThisWeek();

  RankPeriod Previous() const { return {m_begin - m_length, m_length}; }
  std::int64_t Begin() const { return m_begin; }
  bool Contains(std::int64_t ms) const { return ms >= m_begin && ms < m_begin + m_length; }

  /// What is left of it: "2天5小时", or within the last day "05:00:59".
  std::string RestTimeText() const;
  /// "2026/01/05" or "2026/01/05—2026/01/11".
  std::string DatesText() const;

 private:
  RankPeriod(std::int64_t begin, std::int64_t length) : m_begin(begin), m_length(length) {}

  std::int64_t LastMs() const { return m_begin + m_length - 1; }

  std::int64_t m_begin;
  std::int64_t m_length;
};

}  // namespace Quarvel
