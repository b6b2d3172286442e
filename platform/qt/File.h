// A file object used only to test-open files: the open modes of the document's marker steps.
// Standard C++ and POSIX only.
#pragma once

#include <string>

#include "Types.h"

class CFileException {
public:
    int m_cause = 0; // errno of the failed open, 0 when none
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,      // create, or empty an existing file
        modeNoTruncate = 0x2000,  // with modeCreate: open an existing file as it is
        modeCreateNew = 0x4000,   // with modeCreate: fail when the file exists (exclusive)
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // TRUE when opened; on failure the exception object (when given) receives the cause.
    BOOL Open(const std::string& fileName, UINT openFlags, CFileException* error = nullptr);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Opens `path` with the flags and closes it again at once; TRUE when the open succeeded.
BOOL TouchOpen(const std::string& path, UINT openFlags);
