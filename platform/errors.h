#pragma once
// The runtime errors the game raises and reports in the standard error box.
// They mirror the failures the game's rules speak of: file input (record
// reads), the text list's file-open failure, a bad number conversion and an
// index outside a list.

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// A file that cannot be read or written, or whose contents are damaged. The
// message says what went wrong ("File not found", "Read beyond end of file",
// "Cannot write file: No space left on device"); the file's full path, as
// this system finds it, travels beside it and is shown below the message.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    InOutError(const std::string& message, std::string path)
        : std::runtime_error(message), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A text file that the string list could not open.
class FileOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text accepted as a number that does not fit a signed 32-bit integer.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A list index outside the list (a script whose tokens run out, say).
class ListIndexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows the standard error box for a runtime error (caption "Error", the
// Big5 message shown as UTF-8, and the file's path below it for a file
// error) and writes the same text to stderr.
void ReportRuntimeError(const std::exception& error);

}  // namespace platform
