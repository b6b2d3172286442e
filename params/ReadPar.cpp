/*
 * Reads a parameter file into a set, builds the default set when the file is absent, and writes a
 * set back as text. The constructor takes the whole file into memory and runs a Pass over it
 * twice: first to check every count and value, then, once the arrays exist, to store them.
 * Pass::run follows the file's section order, which Write must print in the same order. A read
 * status is set only when a set is complete, and Write refuses a set that stopped part-way. Arrays
 * lists every array once, for making, clearing and releasing alike.
 */
#include "ReadPar.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

#include "FileUtil.h"
#include "Format.h"
#include "Mem_Make.h"
#include "MessageBox.h"

namespace {

// The file's numbers as a stream of white-space separated tokens. Every conversion is checked:
// a token that is not wholly a number of the wanted kind is an error, never a stuck stream.
class TokenStream {
public:
    // Keeps a reference to the text, so the string must outlive the stream and stay unchanged
    // while it is read.
    explicit TokenStream(const std::string& text) : text_(text) {}

    // On failure the value is left alone, but a token that was found has been used up, so callers
    // stop at the first false.
    bool readInt(int& value)
    {
        std::string_view tok;
        if (!next(tok))
            return false;
        std::string s(tok);
        // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
        // otherwise refuse a good number.
        errno = 0;
        char* end = nullptr;
        // Read as long and then held against the range of int. A token such as 12.5 stops the
        // conversion at the point and is refused, not cut to 12.
        const long v = std::strtol(s.c_str(), &end, 10);
        // The whole token must be the number: a NUL inside it ends the conversion early.
        if (end == s.c_str() || end != s.c_str() + s.size() || errno == ERANGE || v < INT_MIN || v > INT_MAX)
            return false;
        value = static_cast<int>(v);
        return true;
    }

    bool readFloat(float& value)
    {
        std::string_view tok;
        if (!next(tok))
            return false;
        std::string s(tok);
        // Decimal numbers only, as the writer prints them; no hex, inf or nan.
        for (char c : s)
            if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
                return false;
        char* end = nullptr;
        // A number too large for float, such as 1e50, comes back as infinity and is refused by the
        // isfinite test.
        const float v = std::strtof(s.c_str(), &end);
        if (end == s.c_str() || end != s.c_str() + s.size() || !std::isfinite(v))
            return false;
        value = v;
        return true;
    }

private:
    // Answers false only when nothing but white space is left. The view points into the text,
    // which is why the readers copy it into a string before the C conversions that need a closing
    // NUL.
    bool next(std::string_view& tok)
    {
        auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
        while (pos_ < text_.size() && isSpace(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            return false;
        const size_t start = pos_;
        while (pos_ < text_.size() && !isSpace(text_[pos_]))
            ++pos_;
        tok = std::string_view(text_).substr(start, pos_ - start);
        return true;
    }

    const std::string& text_;
    // Only moves forward; there is no way to put a token back.
    size_t pos_ = 0;
};

// The values serve as indices into the class counts and limits in pecItems, and 1 to 3 are passed
// on as the axis of the strip message, so their order matters.
enum PecClass { PEC_BOX, PEC_STRIP_X, PEC_STRIP_Y, PEC_STRIP_Z };

// Strips are stored as degenerate boxes; the first test that holds decides.
PecClass classifyPec(const int* I, const int* J, const int* K)
{
    if (I[0] == I[4] && I[1] == I[5] && I[2] == I[6] && I[3] == I[7] && J[0] != J[3] && J[1] != J[2] &&
        J[5] != J[6] && J[4] != J[7] && K[0] != K[1] && K[3] != K[2] && K[7] != K[6] && K[4] != K[5] &&
        J[0] == J[1] && J[2] == J[3] && K[0] == K[3] && K[1] == K[2])
        return PEC_STRIP_X;
    if (I[0] != I[4] && I[1] != I[5] && I[2] != I[6] && I[3] != I[7] && J[0] == J[3] && J[1] == J[2] &&
        J[5] == J[6] && J[4] == J[7] && K[0] != K[1] && K[3] != K[2] && K[7] != K[6] && K[4] != K[5] &&
        I[0] == I[1] && I[4] == I[5] && K[0] == K[4] && K[1] == K[5])
        return PEC_STRIP_Y;
    if (I[0] != I[4] && I[1] != I[5] && I[2] != I[6] && I[3] != I[7] && J[0] != J[3] && J[1] != J[2] &&
        J[5] != J[6] && J[4] != J[7] && K[0] == K[1] && K[3] == K[2] && K[7] == K[6] && K[4] == K[5] &&
        I[0] == I[3] && I[4] == I[7] && J[0] == J[4] && J[3] == J[7])
        return PEC_STRIP_Z;
    // Whatever matches no strip pattern is a box, including an item whose eight corners form no
    // regular shape.
    return PEC_BOX;
}

// All three sizes must be above zero. With sizes of 1 the root is 1.732 and the result about
// 1.92e-9; halving every size halves the step.
double timeStepFor(double dxmin, double dymin, double dzmin)
{
    return 3.3333333333333334e-9 /
           std::sqrt(std::pow(1.0 / dxmin, 2.0) + std::pow(1.0 / dymin, 2.0) + std::pow(1.0 / dzmin, 2.0));
}

float smallestSize(const float* sizes, int count)
{
    // With no segments the answer stays 1000, which keeps timeStepFor from dividing by zero.
    float m = 1000.0f;
    for (int n = 0; n < count; ++n)
        if (sizes[n] < m)
            m = sizes[n];
    return m;
}

std::string BeginHeaderMessage(const std::string& file)
{
    return file + " beginning header error! Please check that file!\\n";
}

// The largest file the reader takes in. A set at every capacity, written with the widest numbers
// the writer can print, stays under 1.2 MB (the 3200 PEC items are most of it), so a larger file
// is no parameter file and is refused without being read into memory.
constexpr size_t kParameterFileLimit = size_t(64) << 20;

// Missing leads to the default set, Refused to an error message. Read means that the passes should
// judge the text, even when it is empty.
enum class FileText { Read, Missing, Refused };

// Must name the same characters as the test in TokenStream::next, or the header check and the
// passes would split the text differently.
bool IsSpaceByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Incomplete asks for more of the file; the other two are final and end the checking.
enum class Header { Incomplete, Right, Wrong };

// The begin header as far as the text holds it: its number is complete once white space or the
// end of the file follows it.
Header BeginHeader(const std::string& text, bool atEnd)
{
    // Starts again from the front of the text at each call, which needs no saved state; the caller
    // stops calling once the answer is final.
    size_t start = 0;
    while (start < text.size() && IsSpaceByte(text[start]))
        ++start;
    size_t end = start;
    while (end < text.size() && !IsSpaceByte(text[end]))
        ++end;
    // A token that touches the end of the buffer may go on in the next chunk: 18 could still
    // become 1856.
    if (end == text.size() && !atEnd)
        return Header::Incomplete;
    int value = 0;
    std::string first = text.substr(start, end - start);
    // The token needs a named string, because the stream only refers to it. Pass::run compares the
    // first number once more, with the set's begin_header.
    TokenStream number(first);
    return number.readInt(value) && value == 1856 ? Header::Right : Header::Wrong;
}

// The file's text, read only as far as it can be a parameter file: the begin header is checked
// as soon as its number is in, and a file larger than any set is refused without reading it.
FileText ReadParameterText(const std::string& path, std::string& text)
{
    text.clear();
    // A FIFO, a device or a folder in the file's place is no parameter file (and is never
    // waited on); a file that is not there gives the default set.
    bool notRegular = false;
    FILE* f = OpenRegularFile(path, &notRegular);
    // A file that exists but cannot be opened answers Read with no text. The count pass then
    // reports a header error, where Missing would quietly put the default set in its place.
    if (!f)
        return notRegular ? FileText::Refused : FileExists(path) ? FileText::Read : FileText::Missing;
    struct stat st;
    // An early way out by the reported size. If fstat fails, or the file grows during the read,
    // the size test inside the loop still applies.
    if (::fstat(::fileno(f), &st) == 0 && static_cast<unsigned long long>(st.st_size) > kParameterFileLimit) {
        std::fclose(f);
        return FileText::Refused;
    }
    FileText result = FileText::Read;
    Header header = Header::Incomplete;
    char buf[65536];
    for (;;) {
        const size_t n = std::fread(buf, 1, sizeof buf, f);
        text.append(buf, n);
        // fread gives less than a full buffer only at the end of the file or on an error, so
        // either one ends the loop.
        const bool atEnd = n < sizeof buf;
        if (header == Header::Incomplete)
            header = BeginHeader(text, atEnd);
        // Tested after the chunk is added, so the text can pass the limit by at most one buffer of
        // 64 KiB before it is dropped.
        if (header == Header::Wrong || text.size() > kParameterFileLimit) {
            result = FileText::Refused;
            break;
        }
        if (atEnd)
            break;
    }
    // A read that failed part-way gives no text: the header check refuses it.
    if (std::ferror(f) || result == FileText::Refused)
        text.clear();
    std::fclose(f);
    return result;
}

// One pass over the file. The count pass (store = false) validates every count before any array
// exists; the value pass stores every value. Both apply the same checks in the same order.
class Pass {
public:
    // Both passes write counts and single values into the set; only the array entries wait for
    // store. The text must outlive the pass.
    Pass(CReadPar& p, const std::string& text, bool store) : p_(p), in_(text), store_(store) {}

    bool run();

private:
    // Always answers false, so a check can show its message and leave in one statement.
    bool fail(const std::string& message)
    {
        AfxMessageBox(message, MB_OK);
        return false;
    }
    // Used for any token that is absent or not a number of the wanted kind, wherever in the file
    // it stands, and not just for the closing header.
    bool truncated() { return fail(p_.file_name + " ending header error! Please check that file!"); }
    bool invalid(const char* section)
    {
        return fail(p_.file_name + " has an invalid value in the " + section + " section !!");
    }
    bool overLimit(const char* format, int limit) { return fail(Fmt(format, limit)); }

    bool readInt(int& v) { return in_.readInt(v); }
    bool readFloat(float& v) { return in_.readFloat(v); }
    // Entries read before a failure stay in dst. The callers pass local buffers, so a half-read
    // record does not reach the arrays.
    bool ints(int* dst, int n)
    {
        for (int c = 0; c < n; ++c)
            if (!readInt(dst[c]))
                return false;
        return true;
    }
    bool floats(float* dst, int n)
    {
        for (int c = 0; c < n; ++c)
            if (!readFloat(dst[c]))
                return false;
        return true;
    }
    // A count with its capacity; negative counts are refused like any other invalid value.
    bool count(int& n, int limit, const std::string& limitMessage, const char* section)
    {
        // The count goes straight into the set, even when it is then refused; the refusal ends the
        // pass and with it the reading.
        if (!readInt(n))
            return truncated();
        if (n > limit)
            return fail(limitMessage);
        // Loops and array indices below rely on a count between 0 and the limit.
        if (n < 0)
            return invalid(section);
        return true;
    }
    bool count(int& n, int limit, const char* limitFormat, const char* section)
    {
        // The limit is used twice: once in the text and once as the bound, so the message cannot
        // name another number than the one applied.
        return count(n, limit, Fmt(limitFormat, limit), section);
    }

    bool segments(int& no, int limit, const char* limitFormat, const char* section, int* is, int* ie, float* size);
    bool dielectrics();
    bool pecItems();
    bool pecCylinders(int& no, int limit, const char* limitFormat, const char* section, float* c1, float* c2,
                      float* radius, int* s, int* e);
    bool devices(int& no, int limit, const char* limitFormat, const char* section, int** prop);
    bool observations();
    bool radiationPattern();
    bool fieldPlots();

    CReadPar& p_;
    TokenStream in_;
    // When false the arrays have not been made yet, so every write through an array pointer has to
    // stand behind this flag.
    const bool store_;
};

// Reads the cell-size list of one axis: a count, then a first index, a last index and a size per
// segment. The indices are stored as they come, without a check against the grid.
bool Pass::segments(int& no, int limit, const char* limitFormat, const char* section, int* is, int* ie, float* size)
{
    if (!count(no, limit, limitFormat, section))
        return false;
    for (int n = 0; n < no; ++n) {
        int a, b;
        float d;
        if (!readInt(a) || !readInt(b) || !readFloat(d))
            return truncated();
        // A size of zero would make timeStepFor divide by zero. Written as a negated test, it
        // would refuse a NaN as well.
        if (!(d > 0.0f))
            return invalid(section);
        if (store_) {
            is[n] = a;
            ie[n] = b;
            size[n] = d;
        }
    }
    return true;
}

bool Pass::dielectrics()
{
    if (!count(p_.diel_no, p_.diel_limit, "The number of dielectric exceeds limit of %d", "Dielectric"))
        return false;
    // Needed because this runs once per pass: without it the value pass would count on from the
    // first pass's totals and hit the limits or store at the wrong index.
    p_.diel_normal_no = p_.diel_cyn_no_x = p_.diel_cyn_no_y = p_.diel_cyn_no_z = 0;
    for (int d = 0; d < p_.diel_no; ++d) {
        int kind;
        if (!readInt(kind))
            return truncated();
        // Keeps the order in which the kinds appear, while the items themselves go to separate
        // arrays per kind. Kinds 0, 1, 0 become box 0, x cylinder 0 and box 1, and Write uses this
        // list to weave them together again.
        if (store_)
            p_.diel_type[d] = kind;
        if (kind == 0) {
            // Counted before the test and before the store, so the item's own index is the count
            // less one.
            if (++p_.diel_normal_no > p_.diel_normal_limit)
                return overLimit("Number of normal dielectric exceeds limit of %d", p_.diel_normal_limit);
            int r[6];
            float v[4];
            if (!ints(r, 6) || !floats(v, 4))
                return truncated();
            if (store_) {
                const int e = p_.diel_normal_no - 1;
                p_.diel_no_normal_is[e] = r[0];
                p_.diel_no_normal_ie[e] = r[1];
                p_.diel_no_normal_js[e] = r[2];
                p_.diel_no_normal_je[e] = r[3];
                p_.diel_no_normal_ks[e] = r[4];
                p_.diel_no_normal_ke[e] = r[5];
                p_.diel_no_normal_eps_E[e] = v[0];
                p_.diel_no_normal_loss_E[e] = v[1];
                p_.diel_no_normal_mu_H[e] = v[2];
                p_.diel_no_normal_loss_H[e] = v[3];
            }
        } else if (kind >= 1 && kind <= 3) {
            // One row per axis gathers the counter, limit, message and target arrays, so that the
            // three cylinder kinds share one piece of code.
            struct Kind {
                int* no;
                int limit;
                const char* message;
                float *c1, *c2, *radius;
                int *s, *e;
                float *eps, *loss, *mu, *lossH;
            };
            // Built anew for each item, so in the value pass it holds the pointers that allocate
            // has set by then. In the count pass the array pointers are copied but not followed.
            const Kind kinds[3] = {
                {&p_.diel_cyn_no_x, p_.diel_cyn_limit_x,
                 "Number of cylindrical dielectric normal to x-direction exceeds maximun %d !", p_.diel_cyn_jc_x,
                 p_.diel_cyn_kc_x, p_.diel_cyn_radius_x, p_.diel_cyn_is_x, p_.diel_cyn_ie_x, p_.diel_cyn_eps_x_E,
                 p_.diel_cyn_loss_x_E, p_.diel_cyn_mu_x_H, p_.diel_cyn_loss_x_H},
                {&p_.diel_cyn_no_y, p_.diel_cyn_limit_y,
                 "Number of cylindrical dielectric normal to y-direction exceeds maximun %d !", p_.diel_cyn_ic_y,
                 p_.diel_cyn_kc_y, p_.diel_cyn_radius_y, p_.diel_cyn_js_y, p_.diel_cyn_je_y, p_.diel_cyn_eps_y_E,
                 p_.diel_cyn_loss_y_E, p_.diel_cyn_mu_y_H, p_.diel_cyn_loss_y_H},
                {&p_.diel_cyn_no_z, p_.diel_cyn_limit_z,
                 "Number of cylindrical dielectric normal to z-direction exceeds maximun %d !", p_.diel_cyn_ic_z,
                 p_.diel_cyn_jc_z, p_.diel_cyn_radius_z, p_.diel_cyn_ks_z, p_.diel_cyn_ke_z, p_.diel_cyn_eps_z_E,
                 p_.diel_cyn_loss_z_E, p_.diel_cyn_mu_z_H, p_.diel_cyn_loss_z_H},
            };
            // Kinds 1, 2 and 3 take rows 0, 1 and 2, that is x, y and z.
            const Kind& k = kinds[kind - 1];
            if (++*k.no > k.limit)
                return overLimit(k.message, k.limit);
            // The file gives two centre coordinates and the radius, then the first and last index
            // along the axis, then four material values in the order of the struct's last line.
            float c[3], v[4];
            int r[2];
            if (!floats(c, 3) || !ints(r, 2) || !floats(v, 4))
                return truncated();
            if (store_) {
                const int e = *k.no - 1;
                k.c1[e] = c[0];
                k.c2[e] = c[1];
                k.radius[e] = c[2];
                k.s[e] = r[0];
                k.e[e] = r[1];
                k.eps[e] = v[0];
                k.loss[e] = v[1];
                k.mu[e] = v[2];
                k.lossH[e] = v[3];
            }
        }
        // Any other kind code is the item alone.
    }
    return true;
}

// The file does not say which class a PEC item has; it is worked out from the eight corners. The
// items are first kept whole in the temporary arrays and then sorted into boxes and strips.
bool Pass::pecItems()
{
    if (!count(p_.pec_no, CReadPar::kPecItemLimit, PecItemCapacityMessage(CReadPar::kPecItemLimit), "PEC"))
        return false;
    // Each class is bounded by its own capacity, so sorting never fills past a class's arrays.
    int classCount[4] = {0, 0, 0, 0};
    // The order must follow PecClass, since the class value is the index.
    const int classLimit[4] = {p_.normal_pec_limit, p_.pec_strip_limit_x, p_.pec_strip_limit_y, p_.pec_strip_limit_z};
    for (int n = 0; n < p_.pec_no; ++n) {
        int I[8], J[8], K[8];
        if (!ints(I, 8) || !ints(J, 8) || !ints(K, 8))
            return truncated();
        const PecClass c = classifyPec(I, J, K);
        // Done in both passes, so a class that is too full is reported in the count pass, before
        // any array is made.
        if (++classCount[c] > classLimit[c])
            return fail(c == PEC_BOX ? PecBoxCapacityMessage(classLimit[c])
                                     : PecStripCapacityMessage(int(c), classLimit[c]));
        if (store_)
            for (int v = 0; v < 8; ++v) {
                p_.PEC_i_temp[n][v] = I[v];
                p_.PEC_j_temp[n][v] = J[v];
                p_.PEC_k_temp[n][v] = K[v];
            }
    }
    // The sorting below reads the temporary arrays, which only the value pass has filled.
    if (!store_)
        return true;
    // Each total starts at zero and doubles as the next free index of its class. The limits
    // checked above keep every index within its arrays.
    p_.normal_pec_no = p_.pec_strip_no_x = p_.pec_strip_no_y = p_.pec_strip_no_z = 0;
    for (int n = 0; n < p_.pec_no; ++n) {
        const int* I = p_.PEC_i_temp[n];
        const int* J = p_.PEC_j_temp[n];
        const int* K = p_.PEC_k_temp[n];
        // Classified again from the stored corners. The function depends on nothing else, so each
        // item gets the class it was counted under.
        switch (classifyPec(I, J, K)) {
        case PEC_STRIP_X: {
            const int e = p_.pec_strip_no_x++;
            // Five numbers are enough for a strip, as Write can rebuild all 24 from them. J values
            // 2 2 4 4 2 2 4 4 give j1 = 2 from corner 0 and j2 = 4 from corner 2.
            p_.m_pec_strip_no_maxrmal_x_i[e] = I[0];
            p_.m_pec_strip_no_maxrmal_x_j1[e] = J[0];
            p_.m_pec_strip_no_maxrmal_x_j2[e] = J[2];
            p_.m_pec_strip_no_maxrmal_x_k1[e] = K[0];
            p_.m_pec_strip_no_maxrmal_x_k2[e] = K[1];
            break;
        }
        case PEC_STRIP_Y: {
            const int e = p_.pec_strip_no_y++;
            p_.m_pec_strip_no_maxrmal_y_i1[e] = I[0];
            p_.m_pec_strip_no_maxrmal_y_i2[e] = I[4];
            p_.m_pec_strip_no_maxrmal_y_j[e] = J[0];
            p_.m_pec_strip_no_maxrmal_y_k1[e] = K[0];
            p_.m_pec_strip_no_maxrmal_y_k2[e] = K[1];
            break;
        }
        case PEC_STRIP_Z: {
            const int e = p_.pec_strip_no_z++;
            p_.m_pec_strip_no_maxrmal_z_i1[e] = I[0];
            p_.m_pec_strip_no_maxrmal_z_i2[e] = I[4];
            p_.m_pec_strip_no_maxrmal_z_j1[e] = J[0];
            p_.m_pec_strip_no_maxrmal_z_j2[e] = J[2];
            p_.m_pec_strip_no_maxrmal_z_k[e] = K[0];
            break;
        }
        case PEC_BOX: {
            // Boxes keep all eight corners, since these need not line up with the axes.
            const int e = p_.normal_pec_no++;
            for (int v = 0; v < 8; ++v) {
                p_.normal_pec_i[e][v] = I[v];
                p_.normal_pec_j[e][v] = J[v];
                p_.normal_pec_k[e][v] = K[v];
            }
            break;
        }
        }
    }
    return true;
}

// Reads the PEC cylinders of one axis: the layout of the dielectric ones without a kind code or
// material values. The meaning of c1 and c2 depends on the axis; for x they are the j and k
// centres.
bool Pass::pecCylinders(int& no, int limit, const char* limitFormat, const char* section, float* c1, float* c2,
                        float* radius, int* s, int* e)
{
    if (!count(no, limit, limitFormat, section))
        return false;
    for (int n = 0; n < no; ++n) {
        float c[3];
        int r[2];
        if (!floats(c, 3) || !ints(r, 2))
            return truncated();
        if (store_) {
            c1[n] = c[0];
            c2[n] = c[1];
            radius[n] = c[2];
            s[n] = r[0];
            e[n] = r[1];
        }
    }
    return true;
}

// Resistors and capacitors share this reader: eight whole numbers per record, stored in file order
// and not checked further here.
bool Pass::devices(int& no, int limit, const char* limitFormat, const char* section, int** prop)
{
    if (!count(no, limit, limitFormat, section))
        return false;
    for (int n = 0; n < no; ++n) {
        int r[8];
        if (!ints(r, 8))
            return truncated();
        if (store_)
            for (int c = 0; c < 8; ++c)
                prop[n][c] = r[c];
    }
    return true;
}

bool Pass::observations()
{
    if (!count(p_.observe_no, p_.observe_limit, "Number of Observation exceeds maximun %d !", "Observation"))
        return false;
    for (int n = 0; n < p_.observe_no; ++n) {
        int r[7];
        if (!ints(r, 7))
            return truncated();
        // Leaves out the count pass, so the warning below is shown once per observation and not
        // twice.
        if (!store_)
            continue;
        for (int c = 0; c < 7; ++c)
            p_.observe_prop[n][c] = r[c];
        // Any indices may stand here (the solver refuses those outside the grid), so the product
        // is formed where it cannot overflow.
        const double cells = (static_cast<double>(r[2]) - r[1] + 1) * (static_cast<double>(r[4]) - r[3] + 1)
                             * (static_cast<double>(r[6]) - r[5] + 1);
        // Ranges 1 to 10, 1 to 2 and 1 to 3 make 60 cells and bring the warning. It does not stop
        // the reading, and the observation is kept. The number shown counts from 0.
        if (cells > 50)
            AfxMessageBox(
                Fmt("Warning !!  Total number of observation point exceeds 50 for observation number : %d", n),
                MB_OK);
    }
    return true;
}

// The box, frequencies and cuts are read whatever the flag says, because they stand in the file
// either way. The flag only decides whether an empty list is an error.
bool Pass::radiationPattern()
{
    if (!readInt(p_.radiation_pattern_flag))
        return truncated();
    int box[6];
    if (!ints(box, 6))
        return truncated();
    p_.virtual_box_is = box[0];
    p_.virtual_box_ie = box[1];
    p_.virtual_box_js = box[2];
    p_.virtual_box_je = box[3];
    p_.virtual_box_ks = box[4];
    p_.virtual_box_ke = box[5];
    // Only 1 counts as on; any other value is accepted and treated like off.
    const bool on = p_.radiation_pattern_flag == 1;

    if (!readInt(p_.radiation_pattern_freq_no))
        return truncated();
    // With the flag off the set still holds at most the capacity, so a larger count is refused too.
    if (p_.radiation_pattern_freq_no > p_.radiation_pattern_freq_limit)
        return overLimit("Number of Radiation Pattern Frequencies exceeds maximun %d !",
                         p_.radiation_pattern_freq_limit);
    // Comes before the general test for negatives, so a count of -1 asks for more than zero when
    // the pattern is on and is called an invalid value when it is off.
    if (on && p_.radiation_pattern_freq_no < 1)
        return fail("Number of Radiation Pattern Frequencies must be greater than zero");
    if (p_.radiation_pattern_freq_no < 0)
        return invalid("Radiation Pattern");
    for (int n = 0; n < p_.radiation_pattern_freq_no; ++n) {
        float f;
        if (!readFloat(f))
            return truncated();
        if (store_)
            p_.radiation_pattern_freq[n] = f;
    }

    if (!readInt(p_.radiation_pattern_cut_no))
        return truncated();
    if (p_.radiation_pattern_cut_no > p_.radiation_pattern_cut_limit)
        return overLimit("Number of Radiation Pattern Cuts exceeds maximun %d !", p_.radiation_pattern_cut_limit);
    // The same order of tests as for the frequencies: the limit, then an empty list with the
    // pattern on, then a negative count.
    if (on && p_.radiation_pattern_cut_no < 1)
        return fail("Number of Radiation Pattern Cuts must be greater than zero");
    if (p_.radiation_pattern_cut_no < 0)
        return invalid("Radiation Pattern");
    for (int n = 0; n < p_.radiation_pattern_cut_no; ++n) {
        int c;
        if (!readInt(c))
            return truncated();
        if (store_)
            p_.radiation_pattern_cut[n] = c;
    }
    return true;
}

// Unlike the radiation pattern, no plots at all are accepted even when the flag is set.
bool Pass::fieldPlots()
{
    if (!readInt(p_.field_plot_flag))
        return truncated();
    if (!count(p_.field_plot_no, p_.field_plot_limit, "The number of field plots exceeds limit of %d", "Field Plot"))
        return false;
    for (int n = 0; n < p_.field_plot_no; ++n) {
        int axis, index;
        float f;
        if (!readInt(axis) || !readInt(index) || !readFloat(f))
            return truncated();
        if (store_) {
            p_.field_plot_prop[n][0] = axis;
            p_.field_plot_prop[n][1] = index;
            p_.field_plot_freq[n] = f;
        }
    }
    return true;
}

// The order of these reads is the file format, as tokens carry no names. A section added or moved
// here has to be added or moved in Write as well, or the numbers after it land in the wrong
// fields.
bool Pass::run()
{
    int header = 0;
    if (!readInt(header) || header != p_.begin_header)
        return fail(BeginHeaderMessage(p_.file_name));
    if (!readInt(p_.debug_flag))
        return truncated();

    if (!readInt(p_.imax) || !readInt(p_.jmax) || !readInt(p_.kmax) || !readInt(p_.nmax))
        return truncated();
    // Zero is let through, since the default set itself has an empty grid and must be readable
    // after it is written.
    if (p_.imax < 0 || p_.jmax < 0 || p_.kmax < 0 || p_.nmax < 0)
        return invalid("Domain");

    // The chain stops at the first axis that fails, so one message is shown and no further tokens
    // are used.
    if (!segments(p_.deltax_no, p_.deltax_limit, "The number of delta x exceeds limit of %d", "Delta X",
                  p_.deltax_is, p_.deltax_ie, p_.deltax) ||
        !segments(p_.deltay_no, p_.deltay_limit, "The number of delta y exceeds limit of %d", "Delta Y",
                  p_.deltay_js, p_.deltay_je, p_.deltay) ||
        !segments(p_.deltaz_no, p_.deltaz_limit, "The number of delta z exceeds limit of %d", "Delta Z",
                  p_.deltaz_ks, p_.deltaz_ke, p_.deltaz))
        return false;
    // The time step is not in the file but follows from the smallest cell of each axis, and the
    // size arrays are filled only in the value pass.
    if (store_)
        p_.dt = static_cast<float>(timeStepFor(smallestSize(p_.deltax, p_.deltax_no),
                                               smallestSize(p_.deltay, p_.deltay_no),
                                               smallestSize(p_.deltaz, p_.deltaz_no)));

    if (!count(p_.source_no, p_.source_limit, "The number of source exceeds limit of %d", "Source"))
        return false;
    for (int n = 0; n < p_.source_no; ++n) {
        // Ten whole numbers and then three decimals make one source. Write breaks the line before
        // the tenth, which makes no difference to a reader that splits at white space.
        int r[10];
        float w[3];
        if (!ints(r, 10) || !floats(w, 3))
            return truncated();
        if (store_) {
            for (int c = 0; c < 10; ++c)
                p_.source_prop[n][c] = r[c];
            for (int c = 0; c < 3; ++c)
                p_.waveform_prop[n][c] = w[c];
        }
    }

    if (!readInt(p_.abc_type))
        return truncated();
    // Checked at once, before the layer count and the long item lists are read.
    if (p_.abc_type != 1 && p_.abc_type != 2 && p_.abc_type != 3)
        return fail("ABC type error !!");
    if (!readInt(p_.pml_layers))
        return truncated();

    if (!dielectrics() || !pecItems())
        return false;
    // The arrays are handed over as pointers by value. That works because in the value pass they
    // have already been made, and in the count pass they are not used.
    if (!pecCylinders(p_.PEC_cyn_no_x, p_.PEC_cyn_limit_x,
                      "Number of cylindrical PEC normal to x-direction exceeds maximun %d !", "PEC Cylinder X",
                      p_.PEC_cyn_jc_x, p_.PEC_cyn_kc_x, p_.PEC_cyn_radius_x, p_.PEC_cyn_is_x, p_.PEC_cyn_ie_x) ||
        !pecCylinders(p_.PEC_cyn_no_y, p_.PEC_cyn_limit_y,
                      "Number of cylindrical PEC normal to y-direction exceeds maximun %d !", "PEC Cylinder Y",
                      p_.PEC_cyn_ic_y, p_.PEC_cyn_kc_y, p_.PEC_cyn_radius_y, p_.PEC_cyn_js_y, p_.PEC_cyn_je_y) ||
        !pecCylinders(p_.PEC_cyn_no_z, p_.PEC_cyn_limit_z,
                      "Number of cylindrical PEC normal to z-direction exceeds maximun %d !", "PEC Cylinder Z",
                      p_.PEC_cyn_ic_z, p_.PEC_cyn_jc_z, p_.PEC_cyn_radius_z, p_.PEC_cyn_ks_z, p_.PEC_cyn_ke_z))
        return false;
    if (!devices(p_.Res_no, p_.Res_limit, "Number of Resistors exceeds maximun %d !", "Resistor", p_.Res_prop) ||
        !devices(p_.Cap_no, p_.Cap_limit, "Number of Capacitors exceeds maximun %d !", "Capacitor", p_.Cap_prop))
        return false;
    if (!observations())
        return false;
    if (!readInt(p_.progress_point_1) || !readInt(p_.progress_point_2))
        return truncated();
    if (!radiationPattern() || !fieldPlots())
        return false;

    // The closing number shows that the sections were read in step to the end. Anything after it
    // in the file is not looked at.
    int trailer = 0;
    if (!readInt(trailer) || trailer != p_.end_header)
        return truncated();
    return true;
}

} // namespace

// Every early return leaves read_status as it was initialised, so a set counts as usable only
// where a line below assigns the status. file_opened tells a missing file (0) from one that was
// there but could not be used (1).
CReadPar::CReadPar(CString fileName, std::string* bytesRead) : file_name(std::move(fileName))
{
    // Emptied first, so the caller gets text only after a complete read.
    if (bytesRead)
        bytesRead->clear();
    // Both passes run over one reading of the file, so a file that changes or vanishes between
    // them cannot leave a set that is half one file and half another.
    std::string text;
    const FileText read = ReadParameterText(file_name, text);
    if (read == FileText::Refused) {
        file_opened = 1;
        AfxMessageBox(BeginHeaderMessage(file_name), MB_OK);
        return;
    }
    if (read == FileText::Missing) {
        file_opened = 0;
        if (!allocate()) {
            AfxMessageBox(kMemoryAllocationMessage, MB_OK);
            return;
        }
        // Has to follow allocate, as it writes the first entries of the arrays.
        buildDefaultSet();
        read_status = READ_DEFAULT;
        return;
    }
    file_opened = 1;
    // The count pass shows its own message when it fails, and no array has been made by then.
    if (!Pass(*this, text, false).run())
        return;
    if (!allocate()) {
        AfxMessageBox(kMemoryAllocationMessage, MB_OK);
        return;
    }
    // Repeats the checks over the same text while storing the values, and again ends the reading
    // at the first failure.
    if (!Pass(*this, text, true).run())
        return;
    read_status = READ_WHOLE;
    // Moved out at the very end, when neither pass needs the text any more.
    if (bytesRead)
        *bytesRead = std::move(text);
}

// The second parameter only selects this constructor. The file is not opened; its name is kept for
// a later Write.
CReadPar::CReadPar(CString fileName, DefaultSet) : file_name(std::move(fileName))
{
    if (!allocate()) {
        AfxMessageBox(kMemoryAllocationMessage, MB_OK);
        return;
    }
    buildDefaultSet();
    read_status = READ_DEFAULT;
}

CReadPar::~CReadPar()
{
    // Also covers a set whose making stopped half-way, since the frees do nothing for a null
    // pointer.
    release();
}

namespace {

// The functor receives each pointer by reference, so the same list can set it, fill what it points
// to or null it. An array left out here would be neither made, cleared nor released.
struct Arrays {
    // Everything the set makes, so that making and releasing walk one list.
    template <typename F>
    static void each1D(CReadPar& p, F&& f)
    {
        // Each array stands with the limit its count is checked against in Pass. The two must stay
        // the same, because the limit is what keeps the stores inside the array.
        f(p.deltax_is, p.deltax_limit, "deltax_is");
        f(p.deltax_ie, p.deltax_limit, "deltax_ie");
        f(p.deltax, p.deltax_limit, "deltax");
        f(p.deltay_js, p.deltay_limit, "deltay_js");
        f(p.deltay_je, p.deltay_limit, "deltay_je");
        f(p.deltay, p.deltay_limit, "deltay");
        f(p.deltaz_ks, p.deltaz_limit, "deltaz_ks");
        f(p.deltaz_ke, p.deltaz_limit, "deltaz_ke");
        f(p.deltaz, p.deltaz_limit, "deltaz");
        // Sized for the items of all four kinds together, unlike the arrays per kind that follow.
        f(p.diel_type, p.diel_limit, "diel_type");
        f(p.diel_no_normal_is, p.diel_normal_limit, "diel_no_normal_is");
        f(p.diel_no_normal_ie, p.diel_normal_limit, "diel_no_normal_ie");
        f(p.diel_no_normal_js, p.diel_normal_limit, "diel_no_normal_js");
        f(p.diel_no_normal_je, p.diel_normal_limit, "diel_no_normal_je");
        f(p.diel_no_normal_ks, p.diel_normal_limit, "diel_no_normal_ks");
        f(p.diel_no_normal_ke, p.diel_normal_limit, "diel_no_normal_ke");
        f(p.diel_no_normal_eps_E, p.diel_normal_limit, "diel_no_normal_eps_E");
        f(p.diel_no_normal_loss_E, p.diel_normal_limit, "diel_no_normal_loss_E");
        f(p.diel_no_normal_mu_H, p.diel_normal_limit, "diel_no_normal_mu_H");
        f(p.diel_no_normal_loss_H, p.diel_normal_limit, "diel_no_normal_loss_H");
        f(p.diel_cyn_jc_x, p.diel_cyn_limit_x, "diel_cyn_jc_x");
        f(p.diel_cyn_kc_x, p.diel_cyn_limit_x, "diel_cyn_kc_x");
        f(p.diel_cyn_radius_x, p.diel_cyn_limit_x, "diel_cyn_radius_x");
        f(p.diel_cyn_is_x, p.diel_cyn_limit_x, "diel_cyn_is_x");
        f(p.diel_cyn_ie_x, p.diel_cyn_limit_x, "diel_cyn_ie_x");
        f(p.diel_cyn_eps_x_E, p.diel_cyn_limit_x, "diel_cyn_eps_x_E");
        f(p.diel_cyn_loss_x_E, p.diel_cyn_limit_x, "diel_cyn_loss_x_E");
        f(p.diel_cyn_mu_x_H, p.diel_cyn_limit_x, "diel_cyn_mu_x_H");
        f(p.diel_cyn_loss_x_H, p.diel_cyn_limit_x, "diel_cyn_loss_x_H");
        f(p.diel_cyn_ic_y, p.diel_cyn_limit_y, "diel_cyn_ic_y");
        f(p.diel_cyn_kc_y, p.diel_cyn_limit_y, "diel_cyn_kc_y");
        f(p.diel_cyn_radius_y, p.diel_cyn_limit_y, "diel_cyn_radius_y");
        f(p.diel_cyn_js_y, p.diel_cyn_limit_y, "diel_cyn_js_y");
        f(p.diel_cyn_je_y, p.diel_cyn_limit_y, "diel_cyn_je_y");
        f(p.diel_cyn_eps_y_E, p.diel_cyn_limit_y, "diel_cyn_eps_y_E");
        f(p.diel_cyn_loss_y_E, p.diel_cyn_limit_y, "diel_cyn_loss_y_E");
        f(p.diel_cyn_mu_y_H, p.diel_cyn_limit_y, "diel_cyn_mu_y_H");
        f(p.diel_cyn_loss_y_H, p.diel_cyn_limit_y, "diel_cyn_loss_y_H");
        f(p.diel_cyn_ic_z, p.diel_cyn_limit_z, "diel_cyn_ic_z");
        f(p.diel_cyn_jc_z, p.diel_cyn_limit_z, "diel_cyn_jc_z");
        f(p.diel_cyn_radius_z, p.diel_cyn_limit_z, "diel_cyn_radius_z");
        f(p.diel_cyn_ks_z, p.diel_cyn_limit_z, "diel_cyn_ks_z");
        f(p.diel_cyn_ke_z, p.diel_cyn_limit_z, "diel_cyn_ke_z");
        f(p.diel_cyn_eps_z_E, p.diel_cyn_limit_z, "diel_cyn_eps_z_E");
        f(p.diel_cyn_loss_z_E, p.diel_cyn_limit_z, "diel_cyn_loss_z_E");
        f(p.diel_cyn_mu_z_H, p.diel_cyn_limit_z, "diel_cyn_mu_z_H");
        f(p.diel_cyn_loss_z_H, p.diel_cyn_limit_z, "diel_cyn_loss_z_H");
        f(p.m_pec_strip_no_maxrmal_x_i, p.pec_strip_limit_x, "m_pec_strip_no_maxrmal_x_i");
        f(p.m_pec_strip_no_maxrmal_x_j1, p.pec_strip_limit_x, "m_pec_strip_no_maxrmal_x_j1");
        f(p.m_pec_strip_no_maxrmal_x_j2, p.pec_strip_limit_x, "m_pec_strip_no_maxrmal_x_j2");
        f(p.m_pec_strip_no_maxrmal_x_k1, p.pec_strip_limit_x, "m_pec_strip_no_maxrmal_x_k1");
        f(p.m_pec_strip_no_maxrmal_x_k2, p.pec_strip_limit_x, "m_pec_strip_no_maxrmal_x_k2");
        f(p.m_pec_strip_no_maxrmal_y_i1, p.pec_strip_limit_y, "m_pec_strip_no_maxrmal_y_i1");
        f(p.m_pec_strip_no_maxrmal_y_i2, p.pec_strip_limit_y, "m_pec_strip_no_maxrmal_y_i2");
        f(p.m_pec_strip_no_maxrmal_y_j, p.pec_strip_limit_y, "m_pec_strip_no_maxrmal_y_j");
        f(p.m_pec_strip_no_maxrmal_y_k1, p.pec_strip_limit_y, "m_pec_strip_no_maxrmal_y_k1");
        f(p.m_pec_strip_no_maxrmal_y_k2, p.pec_strip_limit_y, "m_pec_strip_no_maxrmal_y_k2");
        f(p.m_pec_strip_no_maxrmal_z_i1, p.pec_strip_limit_z, "m_pec_strip_no_maxrmal_z_i1");
        f(p.m_pec_strip_no_maxrmal_z_i2, p.pec_strip_limit_z, "m_pec_strip_no_maxrmal_z_i2");
        f(p.m_pec_strip_no_maxrmal_z_j1, p.pec_strip_limit_z, "m_pec_strip_no_maxrmal_z_j1");
        f(p.m_pec_strip_no_maxrmal_z_j2, p.pec_strip_limit_z, "m_pec_strip_no_maxrmal_z_j2");
        f(p.m_pec_strip_no_maxrmal_z_k, p.pec_strip_limit_z, "m_pec_strip_no_maxrmal_z_k");
        f(p.PEC_cyn_jc_x, p.PEC_cyn_limit_x, "PEC_cyn_jc_x");
        f(p.PEC_cyn_kc_x, p.PEC_cyn_limit_x, "PEC_cyn_kc_x");
        f(p.PEC_cyn_radius_x, p.PEC_cyn_limit_x, "PEC_cyn_radius_x");
        f(p.PEC_cyn_is_x, p.PEC_cyn_limit_x, "PEC_cyn_is_x");
        f(p.PEC_cyn_ie_x, p.PEC_cyn_limit_x, "PEC_cyn_ie_x");
        f(p.PEC_cyn_ic_y, p.PEC_cyn_limit_y, "PEC_cyn_ic_y");
        f(p.PEC_cyn_kc_y, p.PEC_cyn_limit_y, "PEC_cyn_kc_y");
        f(p.PEC_cyn_radius_y, p.PEC_cyn_limit_y, "PEC_cyn_radius_y");
        f(p.PEC_cyn_js_y, p.PEC_cyn_limit_y, "PEC_cyn_js_y");
        f(p.PEC_cyn_je_y, p.PEC_cyn_limit_y, "PEC_cyn_je_y");
        f(p.PEC_cyn_ic_z, p.PEC_cyn_limit_z, "PEC_cyn_ic_z");
        f(p.PEC_cyn_jc_z, p.PEC_cyn_limit_z, "PEC_cyn_jc_z");
        f(p.PEC_cyn_radius_z, p.PEC_cyn_limit_z, "PEC_cyn_radius_z");
        f(p.PEC_cyn_ks_z, p.PEC_cyn_limit_z, "PEC_cyn_ks_z");
        f(p.PEC_cyn_ke_z, p.PEC_cyn_limit_z, "PEC_cyn_ke_z");
        f(p.radiation_pattern_freq, p.radiation_pattern_freq_limit, "radiation_pattern_freq");
        f(p.radiation_pattern_cut, p.radiation_pattern_cut_limit, "radiation_pattern_cut");
        f(p.field_plot_freq, p.field_plot_limit, "field_plot_freq");
    }

    template <typename F>
    static void each2D(CReadPar& p, F&& f)
    {
        // The column numbers must match the records that Pass stores and Write prints: ten whole
        // numbers and three decimals per source.
        f(p.source_prop, p.source_limit, 10, "source_prop");
        f(p.waveform_prop, p.source_limit, 3, "waveform_prop");
        f(p.normal_pec_i, p.normal_pec_limit, 8, "normal_pec_i");
        f(p.normal_pec_j, p.normal_pec_limit, 8, "normal_pec_j");
        f(p.normal_pec_k, p.normal_pec_limit, 8, "normal_pec_k");
        // Holds the unsorted items of every class, hence the limit for the whole file and not that
        // of one class.
        f(p.PEC_i_temp, CReadPar::kPecItemLimit, 8, "PEC_i_temp");
        f(p.PEC_j_temp, CReadPar::kPecItemLimit, 8, "PEC_j_temp");
        f(p.PEC_k_temp, CReadPar::kPecItemLimit, 8, "PEC_k_temp");
        f(p.Res_prop, p.Res_limit, 8, "Res_prop");
        f(p.Cap_prop, p.Cap_limit, 8, "Cap_prop");
        f(p.observe_prop, p.observe_limit, 7, "observe_prop");
        f(p.field_plot_prop, p.field_plot_limit, 2, "field_plot_prop");
    }
};

// These overloads pick the int or float method from the pointer's type, so one generic lambda can
// serve both kinds of array.
int make1(CMem_Make& m, int*& a, int n, const char* name) { return m.MakeInt1D(&a, n, name); }
int make1(CMem_Make& m, float*& a, int n, const char* name) { return m.MakeFloat1D(&a, n, name); }
int make2(CMem_Make& m, int**& a, int n1, int n2, const char* name) { return m.MakeInt2D(&a, n1, n2, name); }
int make2(CMem_Make& m, float**& a, int n1, int n2, const char* name) { return m.MakeFloat2D(&a, n1, n2, name); }
void free1(CMem_Make& m, int*& a) { m.FreeInt1D(&a); }
void free1(CMem_Make& m, float*& a) { m.FreeFloat1D(&a); }
void free2(CMem_Make& m, int**& a, int n1) { m.FreeInt2D(&a, n1); }
void free2(CMem_Make& m, float**& a, int n1) { m.FreeFloat2D(&a, n1); }

} // namespace

// Makes every array and then zeroes it. On failure the arrays already made stay in place until the
// destructor releases them.
bool CReadPar::allocate()
{
    CMem_Make mem;
    bool ok = true;
    // One entry more than the limit is made, so index limit itself is still inside the array.
    Arrays::each1D(*this, [&](auto*& a, int limit, const char* name) {
        // After the first failure the remaining arrays are passed over, not tried.
        if (ok && !make1(mem, a, limit + 1, name))
            ok = false;
    });
    Arrays::each2D(*this, [&](auto**& a, int limit, int columns, const char* name) {
        if (ok && !make2(mem, a, limit + 1, columns, name))
            ok = false;
    });
    if (!ok)
        return false;
    // Storage from the allocator is not cleared; a set starts with every entry defined.
    Arrays::each1D(*this, [&](auto*& a, int limit, const char*) {
        // Runs up to and including the limit, to cover the extra entry.
        for (int n = 0; n <= limit; ++n)
            a[n] = 0;
    });
    Arrays::each2D(*this, [&](auto**& a, int limit, int columns, const char*) {
        for (int n = 0; n <= limit; ++n)
            for (int c = 0; c < columns; ++c)
                a[n][c] = 0;
    });
    return true;
}

// The limits must not have changed since allocate: the row count passed here decides how many rows
// are freed. Each pointer is null afterwards, so a second call does no harm.
void CReadPar::release()
{
    CMem_Make mem;
    Arrays::each1D(*this, [&](auto*& a, int, const char*) { free1(mem, a); });
    Arrays::each2D(*this, [&](auto**& a, int limit, int, const char*) { free2(mem, a, limit + 1); });
}

// Sets the counts and fills entry 0 of the lists that start with one item; everything else relies
// on the zeros from allocate.
void CReadPar::buildDefaultSet()
{
    debug_flag = imax = jmax = kmax = nmax = 0;
    // One segment per axis with size 1. With the grid at zero cells, its range runs from 0 to 0.
    deltax_no = deltay_no = deltaz_no = 1;
    deltax_is[0] = 0;
    deltax_ie[0] = imax;
    deltax[0] = 1.0f;
    deltay_js[0] = 0;
    deltay_je[0] = jmax;
    deltay[0] = 1.0f;
    deltaz_ks[0] = 0;
    deltaz_ke[0] = kmax;
    deltaz[0] = 1.0f;
    // The default set carries the time step of its own cells.
    dt = static_cast<float>(timeStepFor(1.0, 1.0, 1.0));

    source_no = 1;
    // The values stand in the order of the file's ten columns.
    const int source[10] = {1, 3, 1, 0, 0, 0, 0, 0, 0, 1};
    for (int c = 0; c < 10; ++c)
        source_prop[0][c] = source[c];
    waveform_prop[0][0] = 1.5e-11f;
    waveform_prop[0][1] = 4.5e-11f;
    waveform_prop[0][2] = 0.0f;

    abc_type = 1;
    pml_layers = 6;

    // One box of kind 0 over the whole, still empty, grid. Both counts must be 1 and the kind
    // entry set, or Write would not print the box.
    diel_no = diel_normal_no = 1;
    diel_type[0] = 0;
    diel_no_normal_is[0] = 0;
    diel_no_normal_ie[0] = imax;
    diel_no_normal_js[0] = 0;
    diel_no_normal_je[0] = jmax;
    diel_no_normal_ks[0] = 0;
    diel_no_normal_ke[0] = kmax;
    diel_no_normal_eps_E[0] = 1.0f;
    diel_no_normal_loss_E[0] = 0.0f;
    diel_no_normal_mu_H[0] = 1.0f;
    diel_no_normal_loss_H[0] = 0.0f;
    diel_cyn_no_x = diel_cyn_no_y = diel_cyn_no_z = 0;

    // These lists start empty; their arrays exist nevertheless and can take items up to the
    // limits.
    pec_no = normal_pec_no = pec_strip_no_x = pec_strip_no_y = pec_strip_no_z = 0;
    PEC_cyn_no_x = PEC_cyn_no_y = PEC_cyn_no_z = Res_no = Cap_no = 0;

    observe_no = 1;
    const int observe[7] = {3, 0, 0, 0, 0, 0, 0};
    for (int c = 0; c < 7; ++c)
        observe_prop[0][c] = observe[c];
    progress_point_1 = 1;
    progress_point_2 = 0;

    radiation_pattern_flag = 0;
    virtual_box_is = virtual_box_ie = virtual_box_js = virtual_box_je = virtual_box_ks = virtual_box_ke = 0;
    radiation_pattern_freq_no = radiation_pattern_cut_no = 0;
    field_plot_flag = field_plot_no = 0;
}

// Builds the whole text in memory in the order that Pass::run reads, then replaces the file in one
// call. Answers 1 on success and 0 otherwise.
int CReadPar::Write()
{
    // A set that stopped part-way is not the file's contents; writing it would truncate the file.
    if (read_status == READ_STOPPED)
        return 0;

    // The totals are formed anew from the counts per class, which may have changed since the read.
    // A total that differs from the number of items printed would put the reader out of step.
    diel_no = diel_normal_no + diel_cyn_no_x + diel_cyn_no_y + diel_cyn_no_z;
    pec_no = normal_pec_no + pec_strip_no_x + pec_strip_no_y + pec_strip_no_z;

    std::string s;
    AppendFmt(s, "%d\n\n", begin_header);
    AppendFmt(s, "%d\n\n", debug_flag);
    AppendFmt(s, "%d  %d  %d  %d  \n\n", imax, jmax, kmax, nmax);

    // Sizes are printed with four significant digits, so 0.00123456 is saved as 1.235e-03 and
    // reads back as that.
    auto segmentsOut = [&](int no, const int* is, const int* ie, const float* d) {
        AppendFmt(s, "%d\n", no);
        for (int n = 0; n < no; ++n)
            AppendFmt(s, "   %d  %d  %6.3e  \n", is[n], ie[n], d[n]);
    };
    segmentsOut(deltax_no, deltax_is, deltax_ie, deltax);
    segmentsOut(deltay_no, deltay_js, deltay_je, deltay);
    segmentsOut(deltaz_no, deltaz_ks, deltaz_ke, deltaz);
    s += "\n";

    AppendFmt(s, "%d\n", source_no);
    for (int n = 0; n < source_no; ++n) {
        for (int c = 0; c < 9; ++c)
            AppendFmt(s, "%d  ", source_prop[n][c]);
        s += "\n";
        AppendFmt(s, "%d  %6.3e  %6.3e  %6.3e  \n", source_prop[n][9], waveform_prop[n][0], waveform_prop[n][1],
                  waveform_prop[n][2]);
    }
    s += "\n";

    AppendFmt(s, "%d\n%d\n\n", abc_type, pml_layers);

    AppendFmt(s, "%d\n", diel_no);
    {
        // One cursor per kind, which turns the mixed order of diel_type back into indices of the
        // separate arrays. For kinds 1, 0, 1 the lines are x cylinder 0, box 0 and x cylinder 1.
        int next[4] = {0, 0, 0, 0};
        int written = 0;
        // Entries of a kind code the set does not know are skipped, so that no real item is pushed
        // out of the count; every item of the four kinds is written in its order.
        for (int d = 0; d <= diel_limit && written < diel_no; ++d) {
            const int kind = diel_type[d];
            // The cursor is held against the count, so a kind entry with no item left behind it is
            // skipped as well.
            if (kind == 0 && next[0] < diel_normal_no) {
                const int e = next[0]++;
                AppendFmt(s, "%d  %d %d %d %d %d %d  %f %f  %f %f\n", kind, diel_no_normal_is[e],
                          diel_no_normal_ie[e], diel_no_normal_js[e], diel_no_normal_je[e], diel_no_normal_ks[e],
                          diel_no_normal_ke[e], diel_no_normal_eps_E[e], diel_no_normal_loss_E[e],
                          diel_no_normal_mu_H[e], diel_no_normal_loss_H[e]);
            } else if (kind == 1 && next[1] < diel_cyn_no_x) {
                const int e = next[1]++;
                AppendFmt(s, "%d  %f %f %f  %d %d  %f %f  %f %f\n", kind, diel_cyn_jc_x[e], diel_cyn_kc_x[e],
                          diel_cyn_radius_x[e], diel_cyn_is_x[e], diel_cyn_ie_x[e], diel_cyn_eps_x_E[e],
                          diel_cyn_loss_x_E[e], diel_cyn_mu_x_H[e], diel_cyn_loss_x_H[e]);
            } else if (kind == 2 && next[2] < diel_cyn_no_y) {
                const int e = next[2]++;
                AppendFmt(s, "%d  %f %f %f  %d %d  %f %f  %f %f\n", kind, diel_cyn_ic_y[e], diel_cyn_kc_y[e],
                          diel_cyn_radius_y[e], diel_cyn_js_y[e], diel_cyn_je_y[e], diel_cyn_eps_y_E[e],
                          diel_cyn_loss_y_E[e], diel_cyn_mu_y_H[e], diel_cyn_loss_y_H[e]);
            } else if (kind == 3 && next[3] < diel_cyn_no_z) {
                const int e = next[3]++;
                AppendFmt(s, "%d  %f %f %f  %d %d  %f %f  %f %f\n", kind, diel_cyn_ic_z[e], diel_cyn_jc_z[e],
                          diel_cyn_radius_z[e], diel_cyn_ks_z[e], diel_cyn_ke_z[e], diel_cyn_eps_z_E[e],
                          diel_cyn_loss_z_E[e], diel_cyn_mu_z_H[e], diel_cyn_loss_z_H[e]);
            } else {
                continue;
            }
            // Reached only when a line was printed; the loop ends once as many lines as the total
            // promises are out.
            ++written;
        }
    }
    s += "\n";

    AppendFmt(s, "%d\n", pec_no);
    auto line8 = [&](const int* v) {
        for (int c = 0; c < 8; ++c)
            AppendFmt(s, "%d  ", v[c]);
        s += "\n";
    };
    auto box = [&](const int* I, const int* J, const int* K) {
        line8(I);
        line8(J);
        line8(K);
    };
    // Boxes come first, then the x, y and z strips. The order within a class survives a save, but
    // the order between classes in the file that was read does not.
    for (int n = 0; n < normal_pec_no; ++n)
        box(normal_pec_i[n], normal_pec_j[n], normal_pec_k[n]);
    s += "\n";
    for (int n = 0; n < pec_strip_no_x; ++n) {
        const int i = m_pec_strip_no_maxrmal_x_i[n];
        const int j1 = m_pec_strip_no_maxrmal_x_j1[n], j2 = m_pec_strip_no_maxrmal_x_j2[n];
        const int k1 = m_pec_strip_no_maxrmal_x_k1[n], k2 = m_pec_strip_no_maxrmal_x_k2[n];
        // The corner order has to fit classifyPec. With i = 5, j 2 to 4 and k 1 to 3, J is 2 2 4 4
        // 2 2 4 4 and K is 1 3 3 1 1 3 3 1, which is recognised as an x strip and gives back the
        // same five numbers.
        const int I[8] = {i, i, i, i, i, i, i, i};
        const int J[8] = {j1, j1, j2, j2, j1, j1, j2, j2};
        const int K[8] = {k1, k2, k2, k1, k1, k2, k2, k1};
        box(I, J, K);
    }
    s += "\n";
    for (int n = 0; n < pec_strip_no_y; ++n) {
        const int i1 = m_pec_strip_no_maxrmal_y_i1[n], i2 = m_pec_strip_no_maxrmal_y_i2[n];
        const int j = m_pec_strip_no_maxrmal_y_j[n];
        const int k1 = m_pec_strip_no_maxrmal_y_k1[n], k2 = m_pec_strip_no_maxrmal_y_k2[n];
        const int I[8] = {i1, i1, i1, i1, i2, i2, i2, i2};
        const int J[8] = {j, j, j, j, j, j, j, j};
        const int K[8] = {k1, k2, k2, k1, k1, k2, k2, k1};
        box(I, J, K);
    }
    s += "\n";
    for (int n = 0; n < pec_strip_no_z; ++n) {
        const int i1 = m_pec_strip_no_maxrmal_z_i1[n], i2 = m_pec_strip_no_maxrmal_z_i2[n];
        const int j1 = m_pec_strip_no_maxrmal_z_j1[n], j2 = m_pec_strip_no_maxrmal_z_j2[n];
        const int k = m_pec_strip_no_maxrmal_z_k[n];
        const int I[8] = {i1, i1, i1, i1, i2, i2, i2, i2};
        const int J[8] = {j1, j1, j2, j2, j1, j1, j2, j2};
        const int K[8] = {k, k, k, k, k, k, k, k};
        box(I, J, K);
    }
    s += "\n";

    // Prints the count even when it is 0, because the reader expects one for each axis.
    auto cylinders = [&](int no, const float* c1, const float* c2, const float* r, const int* a, const int* b) {
        AppendFmt(s, "%d\n", no);
        for (int n = 0; n < no; ++n)
            AppendFmt(s, "%f  %f  %f  %d  %d  \n", c1[n], c2[n], r[n], a[n], b[n]);
        s += "\n";
    };
    cylinders(PEC_cyn_no_x, PEC_cyn_jc_x, PEC_cyn_kc_x, PEC_cyn_radius_x, PEC_cyn_is_x, PEC_cyn_ie_x);
    cylinders(PEC_cyn_no_y, PEC_cyn_ic_y, PEC_cyn_kc_y, PEC_cyn_radius_y, PEC_cyn_js_y, PEC_cyn_je_y);
    cylinders(PEC_cyn_no_z, PEC_cyn_ic_z, PEC_cyn_jc_z, PEC_cyn_radius_z, PEC_cyn_ks_z, PEC_cyn_ke_z);

    // The column count must be that of the array's making: 8 for the devices, 7 for the
    // observations.
    auto records = [&](int no, int** prop, int columns) {
        AppendFmt(s, "%d\n", no);
        for (int n = 0; n < no; ++n) {
            for (int c = 0; c < columns; ++c)
                AppendFmt(s, "%d  ", prop[n][c]);
            s += "\n";
        }
        s += "\n";
    };
    records(Res_no, Res_prop, 8);
    records(Cap_no, Cap_prop, 8);
    records(observe_no, observe_prop, 7);

    AppendFmt(s, "%d  %d\n\n", progress_point_1, progress_point_2);

    AppendFmt(s, "%d  \n\n", radiation_pattern_flag);
    // Box, frequencies and cuts are written with the flag off too, since the reader takes them in
    // regardless.
    AppendFmt(s, "%d  %d  %d  %d  %d  %d  \n", virtual_box_is, virtual_box_ie, virtual_box_js, virtual_box_je,
              virtual_box_ks, virtual_box_ke);
    AppendFmt(s, "%d  \n", radiation_pattern_freq_no);
    for (int n = 0; n < radiation_pattern_freq_no; ++n)
        AppendFmt(s, "%f\n", radiation_pattern_freq[n]);
    s += "\n";
    AppendFmt(s, "%d  \n", radiation_pattern_cut_no);
    for (int n = 0; n < radiation_pattern_cut_no; ++n)
        AppendFmt(s, "%d\n", radiation_pattern_cut[n]);
    s += "\n";

    AppendFmt(s, "%d  \n\n", field_plot_flag);
    AppendFmt(s, "%d  \n", field_plot_no);
    for (int n = 0; n < field_plot_no; ++n)
        AppendFmt(s, "%d  %d  %f  \n", field_plot_prop[n][0], field_plot_prop[n][1], field_plot_freq[n]);
    s += "\n";

    // Must be the last number, as the reader ends with it and takes a file without it as
    // incomplete.
    AppendFmt(s, "%d\n", end_header);

    // Nothing touches the file before this call, so the text is complete by the time the old
    // contents are replaced. On failure the set stays usable and can be written again.
    if (!ReplaceFileContents(file_name, s)) {
        AfxMessageBox(file_name + " creation failed !!", MB_OK);
        return 0;
    }
    return 1;
}
