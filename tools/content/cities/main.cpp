/*
 * Reads the plan, lays out the cities once, and writes both tables and all templates from that one
 * result.
 */
#include "cities/Tables.h"
#include "cities/Templates.h"
#include "maker/Maker.h"

int main(int argc, char** argv) {
  using namespace Quarvel;
  return RunMaker(argc, argv, "Lays out the cities and prices their buildings.", [](const std::filesystem::path& out) {
    const Cities::Plan plan = Cities::ReadPlan(out / "authored/city");
    const std::vector<Cities::City> cities = Cities::LayOut(plan);
    WriteFile(out / "BuildData/NewBuildData.json", Cities::BuildingTable(cities));
    WriteFile(out / "BuildData/AreaData.xml", Cities::AreaTable(cities));
    // Cleared before the loop fills it again, or templates of types dropped from the plan would
    // stay behind.
    std::filesystem::remove_all(out / "city/built");
    for (const auto& [address, text] : Cities::Templates(plan, cities)) WriteFile(out / (address + ".xml"), text);
  });
}
