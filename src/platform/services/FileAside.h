#pragma once

#include <filesystem>
#include <optional>

// Files the game could not read are kept beside the original, never deleted: a person
// can still look at them, or mend them and put them back.
class FileAside {
  public:
    // The first free name of the form FILE.corrupt-YYYYMMDD-HHMMSS[-N] (UTC).
    static std::filesystem::path freeName(const std::filesystem::path& file);
    // Renames the file to such a name; the name, or nothing (logged) when it cannot.
    static std::optional<std::filesystem::path> move(const std::filesystem::path& file);
};
