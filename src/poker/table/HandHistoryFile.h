#pragma once

#include <filesystem>
#include <string>

// A hand history file that grows a whole hand at a time: each hand is one write,
// checked once flushed, and a hand that does not fit (a full disk) is cut back off the
// file, so that the file never holds half a hand with the next one glued to it. The
// first failure is logged as an error; the hands after it are still tried, quietly.
class HandHistoryFile {
  public:
    explicit HandHistoryFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Empties the file, making it when missing (not its folder); false when it cannot.
    bool clear();
    // Adds the hand's text at the end (making the file and its folder when missing);
    // false, with the file as it was, when it failed.
    bool append(const std::string& hand);

    const std::filesystem::path& path() const { return path_; }
    // Some hand could not be written.
    bool failed() const { return failed_; }

  private:
    void reportFailure();

    std::filesystem::path path_;
    bool failed_ = false;
};
