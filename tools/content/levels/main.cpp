/*
 * Writes a layout and a solution file for each level, then one table with the cameras of them all.
 */
#include <fmt/format.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "levels/CameraFit.h"
#include "levels/Campaign.h"
#include "maker/Maker.h"

int main(int argc, char** argv) {
  using namespace Quarvel;
  using namespace Quarvel::Levels;
  return RunMaker(argc, argv, "Makes the levels, their solutions and cameras.", [](const std::filesystem::path& out) {
    std::map<int, Vec3> cameras;
    std::mutex camerasLock;
    ForEachLevel([&](int number) {
      const Level level = MakeLevel(number);
      const std::string name = fmt::format("lv_{}.json", number);
      WriteFile(out / "levels" / name, LevelRecord(level.layout, number, LimitsOf(level, number)).dump());
      WriteFile(out / "solutions" / name, SolutionRecord(level).dump());
      const Vec3 camera = CameraPosition(level.layout, LotKind::kMain);
      // Only the shared map needs the lock; the files differ by level, and the camera is worked
      // out beforehand.
      const std::scoped_lock lock(camerasLock);
      cameras[number] = camera;
    });
    // Needs every call above to have ended, as the map is read here without the lock.
    WriteFile(out / "cameras" / "main.json", CameraTableRecord(cameras).dump());
  });
}
