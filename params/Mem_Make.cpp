/*
 * Allocates, resizes and frees int, float and short arrays of one to three dimensions through
 * shared templates, with the typed methods as thin wrappers. Each make and resize reports its
 * outcome to a sink held per thread, which a MakeReportScope installs and later restores. The
 * frees of two and three dimensions need the row counts given to the make, because the arrays do
 * not record their sizes.
 */
#include "Mem_Make.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace {

// Blocks of 4 MiB and more are aligned to 2 MiB and offered huge pages, so that filling a large
// grid's arrays does not cost a page fault every 4 KiB.
constexpr size_t kLargeBlock = size_t(4) << 20;
// Serves both as the alignment and as the unit to which large sizes are rounded up.
constexpr size_t kHugePage = size_t(2) << 20;

// The memory comes back uncleared. Either branch gives a block that std::free accepts, so the
// frees need not know which one was taken.
void* allocateBytes(size_t bytes)
{
    if (bytes < kLargeBlock)
        return std::malloc(bytes);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 5 MiB
    // becomes 6 MiB.
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
#if defined(MADV_HUGEPAGE)
    // The call is only advice to the kernel, so its result is ignored and the block works either
    // way.
    if (p)
        ::madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return p;
}

void releaseBlock(void* p)
{
    std::free(p);
}

template <typename T>
T* largeBlock(unsigned long long count)
{
    // Tested by division, since the product of count and element size could itself wrap round.
    if (count > static_cast<unsigned long long>(SIZE_MAX) / sizeof(T))
        return nullptr;
    // An empty array still asks for one byte, so a null answer means failure and not zero length.
    return static_cast<T*>(allocateBytes(count == 0 ? 1 : static_cast<size_t>(count) * sizeof(T)));
}

template <typename T>
T* allocBlock(int count)
{
    if (count < 0)
        return nullptr;
    return static_cast<T*>(allocateBytes(static_cast<size_t>(count) * sizeof(T)));
}

// Also clears up after a make that stopped half-way, which works because make2D sets every row
// pointer to null first.
template <typename T>
void free2D(T*** handle, int N1)
{
    if (!*handle)
        return;
    for (int i = 0; i < N1; ++i)
        std::free((*handle)[i]);
    std::free(*handle);
    *handle = nullptr;
}

// A three-dimensional array keeps all its elements in one block, reached through the row
// pointers as ever: rows [i][j] point into it. One allocation instead of N1 x N2 keeps the
// make quick on large grids.
template <typename T>
void free3D(T**** handle, int N1, int N2)
{
    if (!*handle)
        return;
    T*** top = *handle;
    // The first row pointer is the start of the element block; with no rows there is none to read.
    if (N1 > 0 && N2 > 0 && top[0])
        releaseBlock(top[0][0]);
    for (int i = 0; i < N1; ++i)
        std::free(top[i]);
    std::free(top);
    *handle = nullptr;
}

template <typename T>
int make1D(CMem_Make& m, T** handle, int N1, const char* name, const char* type)
{
    *handle = allocBlock<T>(N1);
    const int ok = *handle ? 1 : 0;
    m.Report(ok, name, type, N1, 0, 0);
    return ok;
}

// A make that fails part-way releases what it obtained, so no half-built array survives.
template <typename T>
int make2D(CMem_Make& m, T*** handle, int N1, int N2, const char* name, const char* type)
{
    *handle = nullptr;
    T** rows = allocBlock<T*>(N1);
    bool ok = rows != nullptr && N2 >= 0;
    if (rows) {
        // Must come before any row is made: the clean-up frees all N1 entries, and an unset one
        // would be a stray pointer.
        for (int i = 0; i < N1; ++i)
            rows[i] = nullptr;
        for (int i = 0; ok && i < N1; ++i) {
            rows[i] = allocBlock<T>(N2);
            ok = rows[i] != nullptr;
        }
        if (!ok)
            free2D(&rows, N1);
    }
    *handle = rows;
    m.Report(ok ? 1 : 0, name, type, N1, N2, 0);
    return ok ? 1 : 0;
}

template <typename T>
int make3D(CMem_Make& m, T**** handle, int N1, int N2, int N3, const char* name, const char* type)
{
    *handle = nullptr;
    T*** top = allocBlock<T**>(N1);
    bool ok = top != nullptr && N2 >= 0 && N3 >= 0;
    if (top) {
        for (int i = 0; i < N1; ++i)
            top[i] = nullptr;
        for (int i = 0; ok && i < N1; ++i) {
            top[i] = allocBlock<T*>(N2);
            ok = top[i] != nullptr;
        }
        // Multiplied in 64 bits: 2000 x 2000 x 1000 is 4,000,000,000, which an int cannot hold.
        const unsigned long long count = ok ? static_cast<unsigned long long>(N1) * N2 * N3 : 0;
        T* elements = nullptr;
        if (ok && N1 > 0 && N2 > 0) {
            elements = largeBlock<T>(count);
            ok = elements != nullptr;
        }
        if (ok) {
            // With N2 = 4 and N3 = 5, row [2][3] begins at element (2 * 4 + 3) * 5 = 55.
            for (int i = 0; i < N1; ++i)
                for (int j = 0; j < N2; ++j)
                    top[i][j] = elements + (static_cast<size_t>(i) * N2 + j) * N3;
        } else {
            // Only the pointer rows are released here, because a failed make has no element block.
            for (int i = 0; i < N1; ++i)
                std::free(top[i]);
            std::free(top);
            top = nullptr;
        }
    }
    *handle = top;
    m.Report(ok ? 1 : 0, name, type, N1, N2, N3);
    return ok ? 1 : 0;
}

// The new block is filled before the old one is released, so a failure loses nothing.
template <typename T>
int resize1D(CMem_Make& m, T** handle, int oldCount, int delta, const char* name, const char* type)
{
    // Added as long long, so a sum outside the range of int is seen and refused instead of
    // overflowing.
    const long long n = static_cast<long long>(oldCount) + delta;
    T* fresh = (n < 0 || n > 0x7fffffff) ? nullptr : allocBlock<T>(static_cast<int>(n));
    if (!fresh) {
        m.Report(0, "temp in resize", type, static_cast<int>(n), 0, 0);
        return 0;
    }
    // Growing 10 by 5 keeps 10 entries and zeroes 10 to 14; shrinking 10 by 4 keeps the first 6.
    const int keep = delta >= 0 ? oldCount : static_cast<int>(n);
    if (keep > 0 && *handle)
        std::memcpy(fresh, *handle, static_cast<size_t>(keep) * sizeof(T));
    for (long long i = keep; i < n; ++i)
        fresh[i] = T(0);
    // From here on any copy of the old pointer held elsewhere is dangling; the handle is the one
    // to use.
    std::free(*handle);
    *handle = fresh;
    m.Report(1, name, type, static_cast<int>(n), 0, 0);
    return 1;
}

template <typename T>
int free1D(T** handle)
{
    std::free(*handle);
    *handle = nullptr;
    return 1;
}

} // namespace

int CMem_Make::MakeFloat1D(float** h, int N1, const char* name) { return make1D(*this, h, N1, name, "float"); }
int CMem_Make::MakeFloat2D(float*** h, int N1, int N2, const char* name) { return make2D(*this, h, N1, N2, name, "float"); }
int CMem_Make::MakeFloat3D(float**** h, int N1, int N2, int N3, const char* name) { return make3D(*this, h, N1, N2, N3, name, "float"); }
int CMem_Make::MakeInt1D(int** h, int N1, const char* name) { return make1D(*this, h, N1, name, "int"); }
int CMem_Make::MakeInt2D(int*** h, int N1, int N2, const char* name) { return make2D(*this, h, N1, N2, name, "int"); }
int CMem_Make::MakeInt3D(int**** h, int N1, int N2, int N3, const char* name) { return make3D(*this, h, N1, N2, N3, name, "int"); }
int CMem_Make::MakeShort1D(short** h, int N1, const char* name) { return make1D(*this, h, N1, name, "short int"); }
int CMem_Make::MakeShort2D(short*** h, int N1, int N2, const char* name) { return make2D(*this, h, N1, N2, name, "short int"); }
int CMem_Make::MakeShort3D(short**** h, int N1, int N2, int N3, const char* name) { return make3D(*this, h, N1, N2, N3, name, "short int"); }

int CMem_Make::ResizeFloat1D(float** h, int oldCount, int delta, const char* name) { return resize1D(*this, h, oldCount, delta, name, "float"); }
int CMem_Make::ResizeInt1D(int** h, int oldCount, int delta, const char* name) { return resize1D(*this, h, oldCount, delta, name, "int"); }

int CMem_Make::FreeFloat1D(float** h) { return free1D(h); }
int CMem_Make::FreeInt1D(int** h) { return free1D(h); }
int CMem_Make::FreeShort1D(short** h) { return free1D(h); }
int CMem_Make::FreeFloat2D(float*** h, int N1) { free2D(h, N1); return 1; }
int CMem_Make::FreeInt2D(int*** h, int N1) { free2D(h, N1); return 1; }
int CMem_Make::FreeShort2D(short*** h, int N1) { free2D(h, N1); return 1; }
int CMem_Make::FreeFloat3D(float**** h, int N1, int N2) { free3D(h, N1, N2); return 1; }
int CMem_Make::FreeInt3D(int**** h, int N1, int N2) { free3D(h, N1, N2); return 1; }
int CMem_Make::FreeShort3D(short**** h, int N1, int N2) { free3D(h, N1, N2); return 1; }

namespace {

// Kept per thread, so a sink on one thread does not receive the reports of arrays made on another.
thread_local MakeReportSink tSink = nullptr;
thread_local void* tSinkContext = nullptr;

} // namespace

void CMem_Make::Report(int ok, const char* name, const char* typeText, int N1, int N2, int N3)
{
    if (tSink)
        tSink(tSinkContext, ok, name, typeText, N1, N2, N3);
}

// The sink in force is remembered before it is replaced, so scopes can nest; the innermost gets
// the reports.
MakeReportScope::MakeReportScope(MakeReportSink sink, void* context)
    : previousSink_(tSink), previousContext_(tSinkContext)
{
    tSink = sink;
    tSinkContext = context;
}

// Must run on the thread that made the scope, and inner scopes must end before outer ones, or the
// wrong sink is put back.
MakeReportScope::~MakeReportScope()
{
    tSink = previousSink_;
    tSinkContext = previousContext_;
}
