// Opening the project's files: only regular files are read (a FIFO or a folder in a file's place
// is refused at once, never waited on), and a write that the file-size limit stops fails and
// leaves the old file whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "FileUtil.h"
#include "TestSupport.h"

namespace {

enum class Kind { Regular, Fifo, Folder, Missing };

struct OpenCase {
    const char* name;
    Kind kind;
};

void Make(Kind kind, const std::string& path)
{
    switch (kind) {
    case Kind::Regular: ASSERT_TRUE(WriteTextFile(path, "1856\n")); break;
    case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    case Kind::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); break;
    case Kind::Missing: break;
    }
}

// The temporary files ".<name>.XXXXXX" left in the current folder.
int Temporaries(const std::string& name)
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("."))
        n += e.path().filename().string().rfind("." + name + ".", 0) == 0;
    return n;
}

class FileUtilTest : public WorkDirTest {};

// Each opener in a child with a time-out of its own: a FIFO opened for reading would wait for a
// writer for ever. The child answers a bit per opener that did what the case wants.
TEST_F(FileUtilTest, OnlyARegularFileIsOpened)
{
    const OpenCase cases[] = {
        {"a regular file opens", Kind::Regular},
        {"a FIFO is refused", Kind::Fifo},
        {"a folder is refused", Kind::Folder},
        {"a missing file is refused, and is no file that is not regular", Kind::Missing},
    };
    int n = 0;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "file" + std::to_string(n++);
        Make(c.kind, path);
        const bool opens = c.kind == Kind::Regular;
        const bool notRegularWanted = c.kind == Kind::Fifo || c.kind == Kind::Folder;
        ChildLimits limits;
        limits.seconds = 20;
        const int status = RunInChild(limits, [&] {
            int bits = 0;
            bool notRegular = !notRegularWanted;
            if (std::FILE* f = OpenRegularFile(path, &notRegular)) {
                // The file reads as a blocking file does.
                const bool blocking = (::fcntl(::fileno(f), F_GETFL) & O_NONBLOCK) == 0;
                bits |= (opens && blocking) << 0;
                std::fclose(f);
            } else {
                bits |= (!opens && notRegular == notRegularWanted) << 0;
            }
            LineFile lines(path);
            std::string line;
            bits |= (lines.IsOpen() == opens && lines.ReadLine(line) == opens) << 1;
            std::string text;
            bits |= (ReadWholeFile(path, text) == opens && text == (opens ? "1856\n" : "")) << 2;
            // The document's opens for writing: a FIFO with no reader is no file either.
            const int fd = OpenRegularFileDescriptor(path, c.kind == Kind::Missing ? O_RDONLY : O_WRONLY);
            bits |= ((fd >= 0) == opens) << 3;
            if (fd >= 0)
                ::close(fd);
            return bits;
        });
        EXPECT_EQ(status, 0xF);
    }
}

// The lines as the readers took them from std::getline: CR kept, blank lines kept, a last line
// without its newline read too, however long.
TEST_F(FileUtilTest, LinesReadAsGetlineReadThem)
{
    ASSERT_TRUE(WriteTextFile("lines.dat", "1 2\r\n\n  3\nlast"));
    LineFile lines("lines.dat");
    ASSERT_TRUE(lines.IsOpen());
    EXPECT_EQ(lines.Size(), 14u);
    std::string line;
    for (const char* want : {"1 2\r", "", "  3", "last"}) {
        ASSERT_TRUE(lines.ReadLine(line));
        EXPECT_EQ(line, want);
    }
    EXPECT_FALSE(lines.ReadLine(line));
    EXPECT_FALSE(lines.Failed());

    // Lines far longer than a read buffer, with and without their newline.
    const std::string longA(200000, 'a'), longB(70001, 'b');
    ASSERT_TRUE(WriteTextFile("long.dat", longA + "\n" + "x\n" + longB));
    LineFile more("long.dat");
    for (const std::string& want : {longA, std::string("x"), longB}) {
        ASSERT_TRUE(more.ReadLine(line));
        EXPECT_EQ(line, want);
    }
    EXPECT_FALSE(more.ReadLine(line));
    EXPECT_FALSE(more.Failed());
}

// A disk quota or a file-size limit reached while the temporary file is written: the replace
// fails (the process is not ended by the limit's signal), the old file stays whole and no
// temporary file is left.
TEST_F(FileUtilTest, AWriteStoppedByTheFileSizeLimitFailsAndLeavesTheOldFile)
{
    ASSERT_TRUE(WriteTextFile("data.dat", "the old contents\n"));
    ChildLimits limits;
    limits.fileSize = 100;
    const int status = RunInChild(limits, [] {
        const bool replaced = ReplaceFileContents("data.dat", std::string(1000, 'x'));
        PendingFile pending("data.dat", std::string(1000, 'y'));
        return !replaced && !pending.Written() && !pending.Commit() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadTextFile("data.dat"), "the old contents\n");
    EXPECT_EQ(Temporaries("data.dat"), 0);
}

} // namespace
