#include "File.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "FileUtil.h"

CFile::~CFile()
{
    Close();
}

BOOL CFile::Open(const std::string& fileName, UINT openFlags, CFileException* error)
{
    Close();
    int flags = 0;
    if (openFlags & modeReadWrite)
        flags |= O_RDWR;
    else if (openFlags & modeWrite)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (openFlags & modeCreateNew)
            flags |= O_EXCL;
        else if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    // A folder, a FIFO or a device is no file for the program, and a FIFO is not waited on.
    fd_ = OpenRegularFileDescriptor(fileName, flags, 0666);
    if (fd_ < 0) {
        if (error)
            error->m_cause = errno;
        return FALSE;
    }
    if (error)
        error->m_cause = 0;
    return TRUE;
}

void CFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

BOOL TouchOpen(const std::string& path, UINT openFlags)
{
    CFile f;
    return f.Open(path, openFlags);
}
