// File and folder helpers over POSIX. "Read-only" is the owner write bit.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

bool FileExists(const std::string& path);        // a regular file that can be opened for reading
bool DirectoryExists(const std::string& path);
bool IsReadOnly(const std::string& path);        // exists and its owner write bit is clear
bool SetFileAttributesNormal(const std::string& path); // sets the owner write bit; false if missing
bool DeleteFile(const std::string& path);        // false for a missing or a read-only file
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);

std::string GetCurrentDirectory();               // ends in one '/'
bool SetCurrentDirectory(const std::string& path);
std::string AddTrailingSeparator(const std::string& folder);

// Names (not paths) of the regular files in `folder` whose extension is `extension`
// (without the dot), compared without regard to case; sorted.
std::vector<std::string> FindFilesWithExtension(const std::string& folder, const std::string& extension);

// Opens `path` as open(2) would with `flags` (and `mode` for a file it creates), only when what
// it opens is a regular file: a FIFO, a device, a socket or a folder in its place is refused,
// and the open never waits for a FIFO's other end. -1 when refused, with errno set (EISDIR for
// a folder, ENXIO for any other file that is not regular) and `notRegular`, when given, saying
// whether the path names something that is no regular file.
int OpenRegularFileDescriptor(const std::string& path, int flags, unsigned mode = 0666, bool* notRegular = nullptr);

// Opens a regular file for reading, as above; every reader of the project's files opens its
// file through this. Null when refused.
std::FILE* OpenRegularFile(const std::string& path, bool* notRegular = nullptr);

// The lines of a regular file (opened as OpenRegularFile opens), read one at a time.
class LineFile {
public:
    explicit LineFile(const std::string& path);
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;
    bool IsOpen() const { return file_ != nullptr; }
    // Bytes of the file when it was opened.
    unsigned long long Size() const { return size_; }
    // The next line without its '\n' (a last line without one as well); false at the end of the
    // file, when it is not open, or when a read fails.
    bool ReadLine(std::string& line);
    // A read failed: the lines read are not the whole file.
    bool Failed() const { return failed_; }

private:
    static constexpr size_t kShortLine = 65536;
    bool ReadLongLine(std::string& line, unsigned long long start);

    std::FILE* file_ = nullptr;
    unsigned long long size_ = 0;
    unsigned long long offset_ = 0; // of the next byte to read
    bool failed_ = false;
};

// The whole of a regular file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& contents);

// Replaces `path` with `contents` through a temporary file in the same folder and a rename, so a
// failure at any step leaves the old file whole. Refuses a read-only target. A new file gets the
// mode that the umask allows; an existing one keeps its mode.
bool ReplaceFileContents(const std::string& path, const std::string& contents);

// The same in two steps, so that several files can be written whole before any of them
// changes: the constructor writes the temporary file (refusing a read-only target or one that
// is no regular file), Commit renames it over the target. A temporary that is not committed is
// removed.
class PendingFile {
public:
    PendingFile(const std::string& path, const std::string& contents);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    bool Written() const { return !temp_.empty(); }
    // False leaves the target as it was.
    bool Commit();

private:
    std::string path_;
    std::string temp_; // empty once committed, or when the write failed
};

// An exclusive advisory lock on a file (made when missing), taken without waiting and held
// while the object lives. The kernel releases it when the process ends, however it ends; a
// second lock on the same file is refused also within one process.
class FileLock {
public:
    enum class State {
        Held,
        Busy,   // another holder has it
        Failed, // the file cannot be opened or locked
    };
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
};
