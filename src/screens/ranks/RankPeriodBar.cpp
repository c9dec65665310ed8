/*
 * Compares the list the page shows with its home list on each late frame, and sets the button text
 * and one of the two time displays to match. The button only turns the page, and the next late
 * frame brings the bar into line. The home list also picks the calendar, daily or weekly, that
 * supplies the periods and texts.
 */
#include "screens/ranks/RankPeriodBar.h"

#include "core/Core.h"
#include "screens/ranks/RankPage.h"

namespace Quarvel {
namespace {

struct Calendar {
  RankPeriod (*running)();
  RankList previous;
  const char* thereText;
  const char* backText;
};

constexpr Calendar kDaily{RankPeriod::Today, RankList::Yesterday, "查看昨日排行", "返回今日排行"};
constexpr Calendar kWeekly{RankPeriod::ThisWeek, RankList::LastWeek, "查看上周排行", "返回本周排行"};

const Calendar& CalendarOf(const RankPage& page) { return page.HomeList() == RankList::Today ? kDaily : kWeekly; }

}  // namespace

void RankPeriodBar::Bind(Fields& fields) {
  fields("page", m_page);
  fields("m_lbBtnText", m_lbBtnText);
  fields("m_lbRestTime0", m_lbRestTime0);
  fields("m_lbRestTime1", m_lbRestTime1);
  fields("m_objTime0", m_objTime0);
  fields("m_objTime1", m_objTime1);
  UIExtend::Excute(fields, "Btn_ToggleRank", [this] { Btn_ToggleRank(); });
}

bool RankPeriodBar::ShowsPrevious() const { return m_page->ShownList() != m_page->HomeList(); }

void RankPeriodBar::OnEnable() { m_period = CalendarOf(*m_page).running(); }

void RankPeriodBar::OnLateFrame() {
  const Calendar& texts = CalendarOf(*m_page);
  m_lbBtnText->text = ShowsPrevious() ? texts.backText : texts.thereText;
  m_objTime0->SetActive(!ShowsPrevious());
  m_objTime1->SetActive(ShowsPrevious());
  m_lbRestTime0->text = m_period->RestTimeText();
}

void RankPeriodBar::Btn_ToggleRank() const {
  // Taken from the period that runs at the tap, not from m_period, so after midnight it names the
  // new yesterday.
  m_lbRestTime1->text = CalendarOf(*m_page).running().Previous().DatesText();
  m_page->TurnTo(ShowsPrevious() ? m_page->HomeList() : CalendarOf(*m_page).previous);
}

}  // namespace Quarvel
