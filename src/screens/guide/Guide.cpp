/*
 * Walks guideDatas with guideIndex, which starts at -1 so that the first NextStep yields step 0.
 * Step maps every index outside the list to null.
 */
#include "screens/guide/Guide.h"

#include "engine/scene/Fields.h"

namespace Quarvel {

void Guide::Bind(Fields& fields) {
  fields("clickTra", clickTra);
  fields("fingerTra", fingerTra);
}

const GuideData* Guide::Step(int index) const {
  return index >= 0 && index < std::ssize(guideDatas) ? &guideDatas[index] : nullptr;
}

// Past the end the index keeps growing, so further calls yield null too.
const GuideData* Guide::NextStep() { return Step(++guideIndex); }

void Guide::InvokeIndexAction(int index) const {
  const GuideData* step = Step(index);
  if (step && step->needAddAc) step->needAddAc();
}

void Guide::PointAt(Vec2 hole, Vec2 holeSize, Vec2 finger) const {
  clickTra->SetAnchoredPosition(hole);
  clickTra->SetSize(holeSize);
  fingerTra->SetAnchoredPosition(finger);
}

}  // namespace Quarvel
