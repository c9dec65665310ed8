// The saves that the random player starts from: a new player, one halfway through, and one who has done everything
// that can be done.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Quarvel::Monkey {

enum class SaveKind { New, Middle, Finished };

inline constexpr SaveKind kSaveKinds[] = {SaveKind::New, SaveKind::Middle, SaveKind::Finished};

std::string_view NameOf(SaveKind kind);
std::optional<SaveKind> SaveKindNamed(std::string_view name);

/// Writes `folder`/save.db afresh.
void WriteSave(SaveKind kind, const std::filesystem::path& folder);

}  // namespace Quarvel::Monkey
