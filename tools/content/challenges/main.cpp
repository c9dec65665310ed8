/*
 * Writes the files that MakeChallenges hands over to the folder that RunMaker passes to the
 * callback.
 */
#include "challenges/Challenges.h"
#include "maker/Maker.h"

int main(int argc, char** argv) {
  using namespace Quarvel;
  return RunMaker(argc, argv, "Makes the challenges and their catalogue.", [](const std::filesystem::path& out) {
    Challenges::MakeChallenges([&](const std::string& path, const std::string& text) { WriteFile(out / path, text); });
  });
}
