#include "File.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::~CFile()
{
    Close();
}

BOOL CFile::Open(const std::string& fileName, UINT openFlags, CFileException* error)
{
    Close();
    int flags = O_CLOEXEC;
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
    fd_ = ::open(fileName.c_str(), flags, 0666);
    if (fd_ < 0) {
        if (error)
            error->m_cause = errno;
        return FALSE;
    }
    // A folder opens for reading on this platform; it is no file for the program.
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        if (error)
            error->m_cause = EISDIR;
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
