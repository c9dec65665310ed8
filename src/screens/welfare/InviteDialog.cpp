/*
 * Passes one friend count to all reward rows, each of which takes its position in the list as its
 * award index.
 */
#include "screens/welfare/InviteDialog.h"

#include "core/Core.h"
#include "screens/welfare/FuliDialog.h"
#include "screens/welfare/InviteItem.h"

namespace Quarvel {

void InviteDialog::Bind(Fields& fields) {
  fields("m_items", m_items);
  UIExtend::Excute(fields, "Btn_Close", [this] { Btn_Close(); });
}

void InviteDialog::Init(int count) const {
  for (int row = 0; row < std::ssize(m_items); ++row) m_items[row]->Init(row, count);
}

void InviteDialog::Btn_Close() const {
  GetNode().Destroy();
  // The welfare dialog may be gone. If it is open, its offer has to be switched on again.
  if (FuliDialog::Instance) FuliDialog::Instance->OpenWXEvent();
}

}  // namespace Quarvel
