/*
 * Wraps POSIX file calls so that their failures come back as false, a null pointer or an empty
 * result. Contents are read through OpenRegularFileDescriptor, which refuses whatever is not a
 * regular file; the line reader, the whole-file read and the lock all open that way. Writing goes
 * through PendingFile, which fills a temporary file beside the target and renames it over the
 * target on Commit, so a failed write leaves the old contents in place. CopyFile joins the two
 * paths.
 */
#include "FileUtil.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// A file without read permission counts as absent, and a link counts as what it points to.
bool FileExists(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ::access(path.c_str(), R_OK) == 0;
}

bool DirectoryExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Judges by the owner's write bit alone, so mode 0464 is read-only although the group may write. A
// missing path is not read-only, which lets CopyFile create a new target.
bool IsReadOnly(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

bool SetFileAttributesNormal(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    // The mask drops the file type bits: 0100444 becomes 0444, then 0644 with the owner's write
    // bit.
    return ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool DeleteFile(const std::string& path)
{
    struct stat st;
    // lstat looks at a link itself, so a dangling link can be removed. unlink asks for write
    // permission on the folder, not on the file, hence the explicit test of the write bit.
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
        return false; // read-only files are kept until their attribute is cleared
    return ::unlink(path.c_str()) == 0;
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists)
{
    if (failIfExists && ::access(to.c_str(), F_OK) == 0)
        return false;
    struct stat st;
    if (::stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (IsReadOnly(to))
        return false;
    std::string data;
    if (!ReadWholeFile(from, data))
        return false;
    if (!ReplaceFileContents(to, data))
        return false;
    ::chmod(to.c_str(), st.st_mode & 07777);
    return true;
}

std::string GetCurrentDirectory()
{
    std::string buf(4096, '\0');
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE)
            return std::string();
        buf.resize(buf.size() * 2);
    }
    // The unused rest of the buffer is zero bytes, which must go before a separator is appended.
    buf.resize(std::char_traits<char>::length(buf.c_str()));
    return AddTrailingSeparator(buf);
}

bool SetCurrentDirectory(const std::string& path)
{
    return ::chdir(path.c_str()) == 0;
}

// Leaves exactly one slash at the end: "/a//" gives "/a/" and "/" stays "/". An empty folder gives
// "/", the root, so a caller that means the current folder must pass ".".
std::string AddTrailingSeparator(const std::string& folder)
{
    std::string s = folder;
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    if (s != "/")
        s += '/';
    return s;
}

std::vector<std::string> FindFilesWithExtension(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    const std::string wanted = "." + lower(extension);
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        // Skips a name made of the extension alone, such as ".txt", and keeps the subtraction
        // below from wrapping.
        if (name.size() <= wanted.size())
            continue;
        if (lower(name.substr(name.size() - wanted.size())) != wanted)
            continue;
        std::string full = AddTrailingSeparator(folder.empty() ? "." : folder) + name;
        struct stat st;
        if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir gives names in no set order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

int OpenRegularFileDescriptor(const std::string& path, int flags, unsigned mode, bool* notRegular)
{
    if (notRegular)
        *notRegular = false;
    // Without O_NONBLOCK the open of a FIFO waits for a writer (or a reader) for ever.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, static_cast<mode_t>(mode));
    struct stat st {};
    if (fd < 0) {
        // The stat below may overwrite errno, so the error of open is kept for the caller.
        const int error = errno;
        if (notRegular && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            *notRegular = true;
        errno = error;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // st starts zeroed, so a failed fstat counts as no folder and reports ENXIO.
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        if (notRegular)
            *notRegular = true;
        errno = folder ? EISDIR : ENXIO;
        return -1;
    }
    // Reads and writes of the regular file then block as they always do.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

FILE* OpenRegularFile(const std::string& path, bool* notRegular)
{
    const int fd = OpenRegularFileDescriptor(path, O_RDONLY, 0, notRegular);
    if (fd < 0)
        return nullptr;
    FILE* f = ::fdopen(fd, "rb");
    if (!f)
        ::close(fd);
    return f;
}

LineFile::LineFile(const std::string& path) : file_(OpenRegularFile(path))
{
    struct stat st;
    if (file_ && ::fstat(::fileno(file_), &st) == 0 && st.st_size > 0)
        size_ = static_cast<unsigned long long>(st.st_size);
}

LineFile::~LineFile()
{
    if (file_)
        std::fclose(file_);
}

// A last line without a newline still counts: "a\nb" gives "a", "b", then false, while "a\n" gives
// "a", then false. getc_unlocked takes no stream lock, so only one thread at a time may read.
bool LineFile::ReadLine(std::string& line)
{
    line.clear();
    if (!file_ || failed_)
        return false;
    const unsigned long long start = offset_;
    bool any = false;
    int c;
    while ((c = getc_unlocked(file_)) != EOF) {
        any = true;
        ++offset_;
        if (c == '\n')
            return true;
        // c is not stored yet but offset_ already counts it, so ReadLongLine starts measuring from
        // kShortLine + 1. A line of exactly kShortLine characters has returned at its newline
        // above.
        if (line.size() == kShortLine)
            return ReadLongLine(line, start);
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(file_)) {
        failed_ = true;
        return false;
    }
    return any;
}

// A line longer than kShortLine is measured first and then read into a string of just its
// length: a string grown a byte at a time would hold up to three times the line while it grows.
bool LineFile::ReadLongLine(std::string& line, unsigned long long start)
{
    unsigned long long length = offset_ - start;
    bool newline = false;
    int c;
    while ((c = getc_unlocked(file_)) != EOF) {
        if (c == '\n') {
            newline = true;
            break;
        }
        ++length;
    }
    if (std::ferror(file_) || length > std::string().max_size()) {
        failed_ = true;
        return false;
    }
    // The part read so far goes first, so that only the new string is held.
    line = std::string();
    line.reserve(static_cast<size_t>(length));
    line.resize(static_cast<size_t>(length));
    // The newline is read again after the text, so that the next ReadLine starts behind it.
    if (::fseeko(file_, static_cast<off_t>(start), SEEK_SET) != 0 ||
        std::fread(line.data(), 1, line.size(), file_) != line.size() || (newline && getc_unlocked(file_) != '\n')) {
        line.clear();
        failed_ = true;
        return false;
    }
    offset_ = start + length + (newline ? 1 : 0);
    return true;
}

// After a read error the result is false, but contents still holds what was read before it.
bool ReadWholeFile(const std::string& path, std::string& contents)
{
    contents.clear();
    FILE* f = OpenRegularFile(path);
    if (!f)
        return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        contents.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

PendingFile::PendingFile(const std::string& path, const std::string& contents) : path_(path)
{
    struct stat old;
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0))
        return;

    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // rename works only within one file system, so the temporary file goes into the target's own
    // folder: "out/a.par" gives "out/.a.par.XXXXXX", where mkstemp fills in the X's.
    std::string temp = folder + "." + base + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return;

    bool ok = true;
    size_t done = 0;
    while (ok && done < contents.size()) {
        const ssize_t w = ::write(fd, contents.data() + done, contents.size() - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            ok = false;
        else
            done += static_cast<size_t>(w);
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0)
        ok = false;

    // mkstemp creates the file for its owner alone, so the old file's mode, or the usual one for a
    // new file, is set explicitly.
    mode_t mode;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives
        // mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (ok && ::chmod(temp.c_str(), mode) != 0)
        ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return;
    }
    // Set last, because an empty temp_ tells Commit and the destructor that there is nothing to
    // rename or remove.
    temp_ = std::move(temp);
}

PendingFile::~PendingFile()
{
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

bool PendingFile::Commit()
{
    if (temp_.empty())
        return false;
    const bool ok = ::rename(temp_.c_str(), path_.c_str()) == 0;
    // The temporary name is gone after the rename; clearing it stops the destructor's unlink and
    // makes a second Commit return false.
    if (ok)
        temp_.clear();
    return ok;
}

bool ReplaceFileContents(const std::string& path, const std::string& contents)
{
    PendingFile file(path, contents);
    return file.Commit();
}

FileLock::FileLock(const std::string& path)
{
    // The lock needs no write access, so a lock file that another user's run left is taken too;
    // only a regular file is opened (a read-only open of a FIFO would wait for a writer).
    fd_ = OpenRegularFileDescriptor(path, O_RDONLY | O_CREAT, 0666);
    if (fd_ < 0)
        return;
    int r;
    // LOCK_NB returns at once when the lock is taken, so only an interrupted call is repeated.
    while ((r = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r == 0) {
        state_ = State::Held;
        return;
    }
    // flock ties the lock to the open file, so a second FileLock on the same path is Busy even
    // within one process.
    if (errno == EWOULDBLOCK)
        state_ = State::Busy;
    ::close(fd_);
    fd_ = -1;
}

FileLock::~FileLock()
{
    // Closing the only descriptor of the open file releases the lock.
    if (fd_ >= 0)
        ::close(fd_);
}
