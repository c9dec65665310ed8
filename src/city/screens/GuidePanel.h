// The guide of the first visit to the city: start the first building, pay for it, and go back to earn more.
#pragma once

#include "screens/guide/Guide.h"

namespace Quarvel {

class Text;

class GuidePanel : public Guide {
 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void LiftLastStep(float height);
  void SkipToLastStep();
  void RefreshGuide();
  void Close();

  Handle<Node> introduceObj;
  Handle<Text> introduceText;
  Handle<Node> closeBtn;
};

}  // namespace Quarvel
