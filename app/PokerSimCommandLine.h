#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "poker/table/HandHistoryFile.h"

namespace CLI {
class App;
}

// What the two forms of `casino poker-sim` (cash hands and a tournament) read and write
// alike: the options, whole numbers and the seed, the usage errors (status 2) and the
// hand history file.
class PokerSimCommandLine {
  public:
    static constexpr int USAGE_ERROR = 2;

    // Prints the message after "casino poker-sim: " and returns USAGE_ERROR.
    static int usageError(const std::string& message);
    // Parses the arguments into the app's options; the status to exit with when they
    // ask for help or are wrong, nothing when the command goes on.
    static std::optional<int> parse(CLI::App& app, const std::vector<std::string>& args);
    // A whole number of at least min written in plain digits, or nothing.
    static std::optional<std::int64_t> wholeNumber(const std::string& text, std::int64_t min = 0);
    // The seed given as a whole number, a fresh random one when none is given; nothing
    // when the text is not a whole number.
    static std::optional<std::uint64_t> seed(const std::string& text);
    static std::int64_t unixSecondsNow();

    // The history file: emptied at once when a path is given; each hand lands whole or
    // not at all.
    class History {
      public:
        explicit History(const std::string& path);
        // Has the simulation write every hand to the file, when there is one; false when
        // it cannot be written.
        template <class Simulation>
        bool record(Simulation& simulation) {
            if (!file_)
                return true;
            if (!opened_)
                return false;
            simulation.writeHistory([this](const std::string& text) { file_->append(text); },
                                    &PokerSimCommandLine::unixSecondsNow);
            return true;
        }
        // False (with a message) when some hand could not be written.
        bool close();

      private:
        std::optional<HandHistoryFile> file_;
        bool opened_ = false;
    };
};
