/*
 * Reads the skin and task tables into records, one section of a table at a time. `LoadSection`
 * does the walking and the error handling, while each loader supplies a function that turns one
 * row into a record.
 */
#include "screens/Catalogues.h"

#include "engine/assets/Attributes.h"
#include "engine/base/Log.h"
#include "save/DataMgr.h"

namespace Quarvel::Catalogues {
namespace {

/// One record for each row of a table's section. `fill` gets the row's attributes and its position.
template <class Record, class Fill>
std::vector<Record> LoadSection(std::string_view address, std::string_view name, Fill fill) {
  std::vector<Record> records;
  Guarded([&] {
    const Element table = Assets::LoadElements(address);
    const auto section = std::ranges::find(table.children, name, &Element::tag);
    if (section == table.children.end()) table.Fail(fmt::format("there is no <{}>", name));
    // Rows gather here and move to `records` only once the whole section has been read, so one bad
    // row leaves the result empty, not cut short.
    std::vector<Record> rows;
    for (const Element& row : section->children) {
      Attributes read(row);
      rows.push_back(fill(read, static_cast<int>(rows.size())));
      // Has to follow `fill`, since only then is it known which attributes went unread.
      read.RejectUnread();
    }
    records = std::move(rows);
  });
  return records;
}

}  // namespace

std::vector<Skin> LoadSkins(SkinType type) {
  // In the order of `SkinType`, whose value is the index here and in `kSkinCounts`.
  constexpr std::array kSections{"cars", "persons", "particles", "scenes"};
  const int kind = static_cast<int>(type);
  return LoadSection<Skin>("tables/skins", kSections.at(kind), [&](Attributes& read, int position) {
    // A missing id becomes -1, which can equal no position and so fails the check below.
    Skin skin{{.skinType = type, .id = read.Get("id", -1), .count = read.Get("count", 0)},
              read.Get<std::string>("name", {})};
    read("unlockType", skin.unlockType, {"Level", "Video", "Coin", "Share", "Challenge", "Invite", "NewYear2024"});
    // Ids 0, 1, 3 fail at the third row, whose position is 2.
    if (skin.id != position) read.Source().Fail("a skin's id is its position, counted from 0");
    if (skin.id >= DataMgr::kSkinCounts[kind]) read.Source().Fail("the save has no place for this skin");
    return skin;
  });
}

std::vector<TaskSO> LoadTasks(std::string_view period) {
  return LoadSection<TaskSO>("tables/tasks", period, [](Attributes& read, int) {
    return TaskSO{.id = read.Get("id", 0),
                  .exp = read.Get("exp", 0),
                  .desc = read.Get<std::string>("desc", {}),
                  .total = read.Get("total", 0),
                  .videoCount = read.Get("videoCount", 0),
                  .coin = read.Get("coin", 0)};
  });
}

}  // namespace Quarvel::Catalogues
