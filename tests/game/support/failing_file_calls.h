#pragma once
// Makes the system calls through which the game writes a file fail the way a
// full disk or a read-only mount makes them fail, for files in one folder
// only, without needing either. While a FailingFileCall is alive, the call it
// names returns -1 with its error number for every file in `folder`; every
// other file, and every call once it has gone, reaches the system as ever.

#include <string>

namespace gametest {

enum class FileCall {
    CreateNew,  // mkostemp: a new file cannot be made (a read-only mount)
    Write,      // write: the bytes do not fit (a full disk)
};

class FailingFileCall {
public:
    FailingFileCall(FileCall call, int error, const std::string& folder);
    ~FailingFileCall();
    FailingFileCall(const FailingFileCall&) = delete;
    FailingFileCall& operator=(const FailingFileCall&) = delete;
};

}  // namespace gametest
