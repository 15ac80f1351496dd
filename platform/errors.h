#pragma once
// The errors the game raises when its data lets it down, and the error box
// that reports them: a data file that is missing, unreadable or short, a text
// table that cannot be read, a number that does not fit, and a script or
// table that ends inside an entry.

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// A file that cannot be read or written, or whose contents are damaged. The
// message says what went wrong ("File not found", "Read beyond end of file",
// "Cannot write file: No space left on device"); the file's full path, as
// this system finds it, travels beside it and is shown below the message.
// A failure the system reported keeps its error number (ENOSPC, EROFS, ...),
// so that a caller can say why in the player's words; 0 otherwise.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    InOutError(const std::string& message, std::string path, int systemError = 0)
        : std::runtime_error(message), path_(std::move(path)), systemError_(systemError) {}

    const std::string& path() const { return path_; }
    int systemError() const { return systemError_; }

private:
    std::string path_;
    int systemError_ = 0;
};

// A text table or scene script (read by LoadTextTokens) that cannot be read.
class FileOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text accepted as a number that does not fit a signed 32-bit integer.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A script or table that ends inside an entry: a command's arguments, or a
// table row's values, run past its last word.
class ListIndexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows the error box for one of these errors (caption "Error", the
// Big5 message shown as UTF-8, and the file's path below it for a file
// error) and writes the same text to stderr.
void ReportRuntimeError(const std::exception& error);

}  // namespace platform
