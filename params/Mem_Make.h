// Makes and frees the named arrays of the parameter set, the document and the solver.
// Arrays of two or three dimensions are arrays of row pointers; every row is its own block.
#pragma once

class CMem_Make {
public:
    CMem_Make() = default;
    virtual ~CMem_Make() = default;

    // Makes answer 1 when every block was obtained, else 0 with the handle left null.
    int MakeFloat1D(float** handle, int N1, const char* name);
    int MakeFloat2D(float*** handle, int N1, int N2, const char* name);
    int MakeFloat3D(float**** handle, int N1, int N2, int N3, const char* name);
    int MakeInt1D(int** handle, int N1, const char* name);
    int MakeInt2D(int*** handle, int N1, int N2, const char* name);
    int MakeInt3D(int**** handle, int N1, int N2, int N3, const char* name);
    int MakeShort1D(short** handle, int N1, const char* name);
    int MakeShort2D(short*** handle, int N1, int N2, const char* name);
    int MakeShort3D(short**** handle, int N1, int N2, int N3, const char* name);

    // New length oldCount + delta; a grown tail is zero. On failure the array stays as it was.
    int ResizeFloat1D(float** handle, int oldCount, int delta, const char* name);
    int ResizeInt1D(int** handle, int oldCount, int delta, const char* name);

    // Frees take the row counts of the make, set the handle to null and do nothing for a null one.
    int FreeFloat1D(float** handle);
    int FreeInt1D(int** handle);
    int FreeShort1D(short** handle);
    int FreeFloat2D(float*** handle, int N1);
    int FreeInt2D(int*** handle, int N1);
    int FreeShort2D(short*** handle, int N1);
    int FreeFloat3D(float**** handle, int N1, int N2);
    int FreeInt3D(int**** handle, int N1, int N2);
    int FreeShort3D(short**** handle, int N1, int N2);

    // Called once by every make and resize with its outcome; it hands the outcome to the
    // calling thread's report sink, if one is installed, and does nothing else.
    void Report(int ok, const char* name, const char* typeText, int N1, int N2, int N3);
};

// Receives the outcome of every make and resize on the thread that installed it, so that the
// owner of the arrays (a solver run) can name an array that could not be made.
using MakeReportSink = void (*)(void* context, int ok, const char* name, const char* typeText, int N1, int N2,
                                int N3);

// Installs a sink on the calling thread for the scope's lifetime; the previous one returns after.
class MakeReportScope {
public:
    MakeReportScope(MakeReportSink sink, void* context);
    ~MakeReportScope();
    MakeReportScope(const MakeReportScope&) = delete;
    MakeReportScope& operator=(const MakeReportScope&) = delete;

private:
    MakeReportSink previousSink_;
    void* previousContext_;
};
