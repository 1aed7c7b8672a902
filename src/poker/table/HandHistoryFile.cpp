/*
 * Appends hands to a file so that each lands whole or is taken back. append notes the size,
 * writes, checks the stream and on failure cuts the file to the noted size; both clear and append
 * report through reportFailure.
 */
#include "poker/table/HandHistoryFile.h"

#include <fstream>
#include <system_error>

#include "platform/services/Log.h"

bool HandHistoryFile::clear() {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    if (out)
        return true;
    reportFailure();
    return false;
}

bool HandHistoryFile::append(const std::string& hand) {
    std::error_code error;
    if (path_.has_parent_path())
        std::filesystem::create_directories(path_.parent_path(), error);
    // A missing file counts as size 0 and is no error. A folder that could not be made shows up
    // when the file is opened below.
    const std::uintmax_t sizeBefore =
        std::filesystem::exists(path_, error) ? std::filesystem::file_size(path_, error) : 0;
    if (error) {
        reportFailure();
        return false;
    }
    {
        // The inner block closes the stream before the file is cut. The flush pushes buffered text
        // out, so that a full disk shows in the check. If 300 of 500 bytes land on a file of 1200,
        // it goes back to 1200.
        std::ofstream out(path_, std::ios::app | std::ios::binary);
        out.write(hand.data(), static_cast<std::streamsize>(hand.size()));
        out.flush();
        if (out)
            return true;
    }
    // Whatever part of the hand did land goes again: the file ends on a whole hand.
    std::filesystem::resize_file(path_, sizeBefore, error);
    reportFailure();
    return false;
}

void HandHistoryFile::reportFailure() {
    if (!failed_)
        Log::error("Poker: hands can no longer be written whole to {}; they are left out",
                   path_.string());
    // Stays set for the object's life, even after a later success, which keeps the log to one
    // entry.
    failed_ = true;
}
