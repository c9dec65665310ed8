/*
 * Makes the campaign once and writes three drawings of it into the folder that RunMaker hands to
 * the callback, so all three show the same levels.
 */
#include "levels/Campaign.h"
#include "levelsheets/Drawings.h"
#include "maker/Maker.h"

int main(int argc, char** argv) {
  using namespace Quarvel;
  return RunMaker(argc, argv, "Draws the pictures of docs/levels.md.", [](const std::filesystem::path& out) {
    const std::vector<Levels::Level> levels = Levels::MakeCampaign();
    WriteFile(out / "level-curve.svg", Levels::DrawCurve(levels));
    WriteFile(out / "level-samples.svg", Levels::DrawSamples(levels));
    WriteFile(out / "level-framing.svg", Levels::DrawFraming(levels));
  });
}
