/*
 * Publishes itself as Instance when created, calls ToSeeTable on its first frame and is destroyed
 * by Btn_Back.
 */
#include "screens/skins/NewSkinPanel.h"

#include "core/Core.h"

namespace Quarvel {

void NewSkinPanel::Bind(Fields& fields) {
  UIExtend::Excute(fields, "Btn_Back", [this] { GetNode().Destroy(); });
}

void NewSkinPanel::OnCreate() { Instance = this; }

void NewSkinPanel::OnFirstFrame() { DontDestroy::Instance->ToSeeTable(); }

}  // namespace Quarvel
