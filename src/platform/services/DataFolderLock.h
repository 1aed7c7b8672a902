#pragma once

#include <filesystem>

// Keeps a second copy of the game off a data folder, as a phone runs one process: a
// lock file in the folder, held for the life of the process. The system lets go of it
// when the process ends, however it ends, so a killed game never locks itself out.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "casino.lock";

    enum class Result {
        Held,           // this process holds the folder (again, when asked twice)
        HeldElsewhere,  // another running process holds it
        Failed,         // the lock file cannot be made or locked (logged)
    };

    // Takes the folder's lock for this process; the folder must exist.
    static Result hold(const std::filesystem::path& folder);
};
