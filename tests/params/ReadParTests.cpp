/*
 * Exercises CReadPar, which reads a text parameter file in its constructor and writes the set back
 * with Write(). A typical test takes the valid text of ParamText, replaces one section, saves the
 * joined text, constructs a CReadPar on it and checks read_status, the parsed fields or the bytes
 * that Write() leaves. Messages must be registered with ui.Expect before the constructor or
 * Write() call that raises them, and an empty pending list afterwards proves they appeared. The
 * helper functions build section bodies of a chosen count, so limits can be tested exactly at and
 * just above capacity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileUtil.h"
#include "ReadPar.h"
#include "TestSupport.h"

namespace {

// A small valid parameter file, section by section, so each case changes just the section it is about.
struct ParamText {
    // The two-digit prefixes make the map's sorted order the order of sections in the file.
    // Assigning to an existing key replaces that section, while a key spelled differently would
    // insert an extra one, so tests must use these keys exactly.
    std::map<std::string, std::string> s = {
        {"01 header", "1856\n\n"},
        {"02 debug", "0\n\n"},
        {"03 domain", "4  5  6  100  \n\n"},
        {"04 dx", "1\n   0  3  1.000e-03  \n"},
        {"05 dy", "1\n   0  4  2.000e-03  \n"},
        {"06 dz", "1\n   0  5  5.000e-04  \n\n"},
        {"07 source", "1\n1  3  1  1  1  1  1  0  2  \n1  1.500e-11  4.500e-11  0.000e+00  \n\n"},
        {"08 boundary", "1\n6\n\n"},
        {"09 diel", "1\n0  0 4 0 5 0 2  3.380000 0.000000  1.000000 0.000000\n\n"},
        {"10 pec", "0\n\n\n\n\n"},
        {"11 pcx", "0\n\n"},
        {"12 pcy", "0\n\n"},
        {"13 pcz", "0\n\n"},
        {"14 res", "0\n\n"},
        {"15 cap", "0\n\n"},
        {"16 obs", "1\n3  2  2  2  2  0  1  \n\n"},
        {"17 progress", "1  0\n\n"},
        {"18 rad", "0  \n\n0  0  0  0  0  0  \n0  \n\n0  \n\n"},
        {"19 fp", "0  \n\n0  \n\n"},
        {"20 end", "6581\n"},
    };
    // Bodies are joined with nothing between them, so each should end in whitespace. One that does
    // not runs into the next section: a progress body of "1" followed by the radiation section's
    // "0" is read as 10, and the file ends up short of numbers.
    std::string text() const
    {
        std::string t;
        for (const auto& [name, body] : s)
            t += body;
        return t;
    }
};

// Joins item(0) to item(n - 1) in order. With n of 0 the result is empty, which lets rad() write a
// count of zero with no entries after it.
std::string repeat(int n, const std::function<std::string(int)>& item)
{
    std::string t;
    for (int i = 0; i < n; ++i)
        t += item(i);
    return t;
}

// Segment i covers index i alone, with a cell size of 1 mm: segments(2) gives the count 2, then
// the records "0 0 1.000e-03" and "1 1 1.000e-03".
std::string segments(int n)
{
    return std::to_string(n) + "\n" + repeat(n, [](int i) { return "   " + std::to_string(i) + "  " + std::to_string(i) + "  1.000e-03\n"; });
}
// Each source takes thirteen numbers. The base text splits them into lines of nine and four, here
// they share one line, which the reader accepts because line ends carry no meaning.
std::string sources(int n)
{
    return std::to_string(n) + "\n" + repeat(n, [](int) { return "1 3 1 1 1 1 1 0 2 1 1e-11 2e-11 0\n"; });
}
// The leading 0 of each record is the dielectric kind that the reader counts as a normal box.
std::string boxes(int n)
{
    return std::to_string(n) + "\n" + repeat(n, [](int) { return "0  0 1 0 1 0 1  2.0 0.0  1.0 0.0\n"; });
}
// Despite the name, kind selects the axis: 1, 2 and 3 give cylinders normal to x, y and z, each
// counted against its own limit of 30. The geometry is the same for all three.
std::string cylindersX(int count, int kind)
{
    return std::to_string(count) + "\n" + repeat(count, [kind](int) { return std::to_string(kind) + "  1.0 1.0 0.5  0 3  2.0 0.0  1.0 0.0\n"; });
}
// A PEC item is three rows of eight corner indices, for i, j and k in that order. The reader
// classes an item by these rows; here all three vary, which makes it a box.
std::string pecBox()
{
    return "0 0 0 0 1 1 1 1\n0 0 1 1 0 0 1 1\n0 1 1 0 0 1 1 0\n";
}
// All eight i values are equal, so the item has no extent along x and counts as a strip normal to
// x. The next two helpers hold the j row and the k row constant in the same way.
std::string pecStripX()
{
    return "1 1 1 1 1 1 1 1\n0 0 2 2 0 0 2 2\n0 1 1 0 0 1 1 0\n";
}
std::string pecStripY()
{
    return "0 0 0 0 2 2 2 2\n1 1 1 1 1 1 1 1\n0 1 1 0 0 1 1 0\n";
}
std::string pecStripZ()
{
    return "0 0 0 0 2 2 2 2\n0 0 1 1 0 0 1 1\n1 1 1 1 1 1 1 1\n";
}
// The same item is repeated n times; duplicates are fine here because the reader counts records
// and does not object to overlap.
std::string pecItems(int n, const std::string& item)
{
    return std::to_string(n) + "\n" + repeat(n, [&](int) { return item; });
}
// Used for sections whose records are a single line; unlike pecItems it closes the section with a
// blank line, a difference in layout only.
std::string plainItems(int n, const std::string& item)
{
    return std::to_string(n) + "\n" + repeat(n, [&](int) { return item; }) + "\n";
}
// Writes the flag, six fixed numbers, then each count followed by its entries. The counts are
// written whatever the flag is, so a test can check that limits hold with the flag off: rad(0, 11,
// 0) is refused, while rad(0, 0, 0) is accepted.
std::string rad(int flag, int freqs, int cuts)
{
    return std::to_string(flag) + "\n1 3 1 4 0 5\n" + std::to_string(freqs) + "\n" +
           repeat(freqs, [](int) { return "2.0\n"; }) + std::to_string(cuts) + "\n" +
           repeat(cuts, [](int) { return "0\n"; });
}

// Two texts joined by a NUL byte.
std::string WithNul(const char* before, const char* after)
{
    // The NUL is appended as a char. Inside a single literal it would end the string when
    // converted from const char*, and the text after it would be lost.
    return std::string(before) + '\0' + after;
}

// One refused file: body replaces the section whose ParamText key is given, and message is the
// exact text the user must see.
struct BadCase {
    const char* name;
    std::string section;
    std::string body;
    std::string message; // with "F" standing for the file name
};

// Only an F at position 0 is replaced, so "F ending header error!" becomes "in_par.dat ending
// header error!", while messages starting with "The", "ABC" or "Number" pass unchanged. A new
// message that itself begins with F would be altered by mistake.
std::string withFile(const std::string& message, const std::string& file)
{
    return message.rfind("F", 0) == 0 ? file + message.substr(1) : message;
}

} // namespace

// The ui object used throughout the tests is inherited from WorkDirTest.
class ReadParTest : public WorkDirTest {};

// A missing file is not an error: the constructor supplies a default set, which must be writable
// and then readable as an ordinary file.
TEST_F(ReadParTest, MissingFileGivesDefaultSetThatRoundTrips)
{
    {
        CReadPar par("in_par.dat");
        EXPECT_EQ(par.file_opened, 0);
        EXPECT_EQ(par.read_status, CReadPar::READ_DEFAULT);
        EXPECT_EQ(par.source_no, 1);
        EXPECT_EQ(par.source_prop[0][1], 3);
        EXPECT_FLOAT_EQ(par.waveform_prop[0][1], 4.5e-11f);
        EXPECT_EQ(par.observe_prop[0][0], 3);
        EXPECT_EQ(par.progress_point_1, 1);
        EXPECT_EQ(par.abc_type, 1);
        EXPECT_EQ(par.pml_layers, 6);
        ASSERT_EQ(par.Write(), 1);
    }
    const std::string text = ReadTextFile("in_par.dat");
    // The default set has a 0 x 0 x 0 domain and zero steps, yet still one x segment with a cell
    // size of 1, so the time step computed below is defined.
    const std::string start = "1856\n\n0\n\n0  0  0  0  \n\n1\n   0  0  1.000e+00  \n";
    EXPECT_EQ(text.substr(0, start.size()), start);

    CReadPar back("in_par.dat");
    EXPECT_EQ(back.file_opened, 1);
    EXPECT_EQ(back.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(back.diel_normal_no, 1);
    EXPECT_FLOAT_EQ(back.diel_no_normal_eps_E[0], 1.0f);
    // This is the Courant limit for cubic cells, d / (c * sqrt(3)), with d = 1 m and c = 3e8 m/s:
    // 3.3333e-9 / 1.73205 gives about 1.9245e-9 s.
    const double expected = 3.3333333333333334e-9 / std::sqrt(3.0);
    EXPECT_NEAR(back.dt, expected, expected * 1e-6);
    ASSERT_EQ(back.Write(), 1);
    EXPECT_EQ(ReadTextFile("in_par.dat"), text);
}

TEST_F(ReadParTest, TimeStepUsesTheSmallestCellBelow1000)
{
    // The x axis mixes 1 mm cells with one segment of 2000, above the 1000 in the test's name. The
    // step must follow the 1 mm cells: 1e-3 / (3e8 * 1.73205) is about 1.9245e-12 s.
    ParamText p;
    p.s["04 dx"] = "2\n 0 1 1.0e-3\n 2 3 2000.0\n";
    p.s["05 dy"] = "1\n 0 4 1.0e-3\n";
    p.s["06 dz"] = "1\n 0 5 1.0e-3\n";
    ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
    CReadPar par("in_par.dat");
    ASSERT_EQ(par.read_status, CReadPar::READ_WHOLE);
    EXPECT_NEAR(par.dt, 1.9245e-12, 0.00005e-12);
}

TEST_F(ReadParTest, RefusesEveryBadFileWithItsMessage)
{
    // Counts are one above their limit. Totals are checked before kinds: 291 boxes report the
    // total of 290, while 201 boxes pass it and report the box limit of 200; PEC items behave
    // alike with 3201 and 1001. A well-formed but invalid value names its section, whereas an
    // unreadable token such as "none", "4.5" for an integer or "nan" gives the ending header
    // message. The "\\n" in the header messages is a literal backslash and n, not a line end.
    const std::vector<BadCase> cases = {
        {"bad header", "01 header", "1857\n", "F beginning header error! Please check that file!\\n"},
        {"empty file", "01 header", "", "F beginning header error! Please check that file!\\n"},
        {"101 x segments", "04 dx", segments(101), "The number of delta x exceeds limit of 100"},
        {"101 y segments", "05 dy", segments(101), "The number of delta y exceeds limit of 100"},
        {"101 z segments", "06 dz", segments(101), "The number of delta z exceeds limit of 100"},
        {"51 sources", "07 source", sources(51), "The number of source exceeds limit of 50"},
        {"abc type 4", "08 boundary", "4\n6\n", "ABC type error !!"},
        {"291 dielectrics", "09 diel", boxes(291), "The number of dielectric exceeds limit of 290"},
        {"201 box dielectrics", "09 diel", boxes(201), "Number of normal dielectric exceeds limit of 200"},
        {"31 cylinders x", "09 diel", cylindersX(31, 1), "Number of cylindrical dielectric normal to x-direction exceeds maximun 30 !"},
        {"31 cylinders y", "09 diel", cylindersX(31, 2), "Number of cylindrical dielectric normal to y-direction exceeds maximun 30 !"},
        {"31 cylinders z", "09 diel", cylindersX(31, 3), "Number of cylindrical dielectric normal to z-direction exceeds maximun 30 !"},
        {"3201 PEC items", "10 pec", pecItems(3201, pecStripZ()), "Number of PEC exceeds maximun 3200 !"},
        {"201 PEC boxes", "10 pec", pecItems(201, pecBox()), "Number of PEC boxes exceeds maximun 200 !"},
        {"1001 strips normal to x", "10 pec", pecItems(1001, pecStripX()), "Number of PEC strips normal to x-direction exceeds maximun 1000 !"},
        {"1001 strips normal to y", "10 pec", pecItems(1001, pecStripY()), "Number of PEC strips normal to y-direction exceeds maximun 1000 !"},
        {"1001 strips normal to z", "10 pec", pecItems(1001, pecStripZ()), "Number of PEC strips normal to z-direction exceeds maximun 1000 !"},
        {"31 PEC cylinders x", "11 pcx", plainItems(31, "1.0 1.0 0.5 0 3\n"), "Number of cylindrical PEC normal to x-direction exceeds maximun 30 !"},
        {"31 PEC cylinders y", "12 pcy", plainItems(31, "1.0 1.0 0.5 0 3\n"), "Number of cylindrical PEC normal to y-direction exceeds maximun 30 !"},
        {"31 PEC cylinders z", "13 pcz", plainItems(31, "1.0 1.0 0.5 0 3\n"), "Number of cylindrical PEC normal to z-direction exceeds maximun 30 !"},
        {"31 resistors", "14 res", plainItems(31, "3 50 1 1 1 1 0 1\n"), "Number of Resistors exceeds maximun 30 !"},
        {"31 capacitors", "15 cap", plainItems(31, "3 1 1 1 1 1 0 1\n"), "Number of Capacitors exceeds maximun 30 !"},
        {"51 observation points", "16 obs", plainItems(51, "3 1 1 1 1 0 1\n"), "Number of Observation exceeds maximun 50 !"},
        {"11 pattern frequencies", "18 rad", rad(1, 11, 1), "Number of Radiation Pattern Frequencies exceeds maximun 10 !"},
        {"no pattern frequency", "18 rad", rad(1, 0, 1), "Number of Radiation Pattern Frequencies must be greater than zero"},
        {"11 pattern cuts", "18 rad", rad(1, 1, 11), "Number of Radiation Pattern Cuts exceeds maximun 10 !"},
        {"no pattern cut", "18 rad", rad(1, 1, 0), "Number of Radiation Pattern Cuts must be greater than zero"},
        {"11 frequencies with the flag off", "18 rad", rad(0, 11, 0), "Number of Radiation Pattern Frequencies exceeds maximun 10 !"},
        {"21 field plots", "19 fp", "1\n21\n" + repeat(21, [](int) { return "3 1 2.0\n"; }), "The number of field plots exceeds limit of 20"},
        {"bad trailer", "20 end", "6580\n", "F ending header error! Please check that file!"},
        {"truncated file", "17 progress", "1", "F ending header error! Please check that file!"},
        {"word in place of a number", "14 res", "none\n", "F ending header error! Please check that file!"},
        {"float where an integer goes", "03 domain", "4.5 5 6 100\n", "F ending header error! Please check that file!"},
        {"negative imax", "03 domain", "-4 5 6 100\n", "F has an invalid value in the Domain section !!"},
        {"negative nmax", "03 domain", "4 5 6 -1\n", "F has an invalid value in the Domain section !!"},
        {"negative segment count", "05 dy", "-1\n", "F has an invalid value in the Delta Y section !!"},
        {"zero cell size", "06 dz", "1\n 0 5 0.0\n", "F has an invalid value in the Delta Z section !!"},
        {"negative cell size", "04 dx", "1\n 0 3 -1e-3\n", "F has an invalid value in the Delta X section !!"},
        {"negative source count", "07 source", "-2\n", "F has an invalid value in the Source section !!"},
        {"negative PEC count", "10 pec", "-1\n", "F has an invalid value in the PEC section !!"},
        {"negative observation count", "16 obs", "-1\n", "F has an invalid value in the Observation section !!"},
        {"negative cut count, flag off", "18 rad", "0\n1 3 1 4 0 5\n0\n-1\n", "F has an invalid value in the Radiation Pattern section !!"},
        {"negative field plot count", "19 fp", "0\n-3\n", "F has an invalid value in the Field Plot section !!"},
        {"nan cell size", "04 dx", "1\n 0 3 nan\n", "F ending header error! Please check that file!"},
        {"NUL inside the header number", "01 header", WithNul("1856", "junk\n\n"),
         "F beginning header error! Please check that file!\\n"},
        {"NUL inside a count", "14 res", WithNul("0", " 5\n\n"), "F ending header error! Please check that file!"},
        {"NUL inside a cell size", "04 dx", WithNul("1\n 0 3 1.0e-3", "\n"),
         "F ending header error! Please check that file!"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParamText p;
        p.s[c.section] = c.body;
        ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
        // Registered before the constructor, since the message is raised while the file is being
        // read.
        ui.Expect(withFile(c.message, "in_par.dat"));
        {
            CReadPar par("in_par.dat");
            // A refused file still counts as opened, which separates it from the missing file that
            // yields the default set.
            EXPECT_EQ(par.file_opened, 1);
            EXPECT_EQ(par.read_status, CReadPar::READ_STOPPED);
            // A set that did not read whole is never written over the file.
            EXPECT_EQ(par.Write(), 0);
        }
        // The user's text must survive a refused read, the attempted Write() and the destructor,
        // which has run by now.
        EXPECT_EQ(ReadTextFile("in_par.dat"), p.text());
        EXPECT_TRUE(ui.service().PendingExpectations().empty());
    }
}

TEST_F(ReadParTest, AcceptsCountsAtTheirCapacities)
{
    // The dielectric case fills every kind at once: 200 boxes and 30 cylinders for each of three
    // axes make 290. Its first three characters, "200", are overwritten with the total, and
    // substr(3) drops the "30\n" count line from each cylinder block.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"04 dx", segments(100)},
        {"07 source", sources(50)},
        {"09 diel", boxes(200).replace(0, 3, "290") + cylindersX(30, 1).substr(3) + cylindersX(30, 2).substr(3) + cylindersX(30, 3).substr(3)},
        {"11 pcx", plainItems(30, "1.0 1.0 0.5 0 3\n")},
        {"14 res", plainItems(30, "3 50 1 1 1 1 0 1\n")},
        {"15 cap", plainItems(30, "3 1 1 1 1 1 0 1\n")},
        {"16 obs", plainItems(50, "3 1 1 1 1 0 1\n")},
        {"18 rad", rad(1, 10, 10)},
        {"18 rad", rad(0, 0, 0)},
        {"19 fp", "1\n20\n" + repeat(20, [](int) { return "3 1 2.0\n"; })},
    };
    for (const auto& [section, body] : cases) {
        SCOPED_TRACE(section);
        ParamText p;
        p.s[section] = body;
        ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
        CReadPar par("in_par.dat");
        EXPECT_EQ(par.read_status, CReadPar::READ_WHOLE);
    }
    ParamText p;
    // All PEC classes are filled together, 200 + 3 * 1000 = 3200, so the total and the four class
    // limits are reached in the same file. It stands apart from the table because the class counts
    // are checked too.
    p.s["10 pec"] = "3200\n" + repeat(200, [](int) { return pecBox(); }) + repeat(1000, [](int) { return pecStripZ(); }) +
                    repeat(1000, [](int) { return pecStripX(); }) + repeat(1000, [](int) { return pecStripY(); });
    ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
    CReadPar par("in_par.dat");
    ASSERT_EQ(par.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(par.normal_pec_no, 200);
    EXPECT_EQ(par.pec_strip_no_x, 1000);
    EXPECT_EQ(par.pec_strip_no_y, 1000);
    EXPECT_EQ(par.pec_strip_no_z, 1000);
}

// The same set in four layouts must parse to the same values, which is shown by comparing the
// bytes each one writes back.
TEST_F(ReadParTest, LayoutLineEndsAndExponentsDoNotMatter)
{
    ParamText p;
    ASSERT_TRUE(WriteTextFile("a.dat", p.text()));
    std::string crlf;
    for (char c : p.text()) {
        if (c == '\n')
            crlf += "\r\n";
        else
            crlf += c;
    }
    ASSERT_TRUE(WriteTextFile("b.dat", crlf));
    // Every space and line end becomes a tab, leaving the whole file on one line; a reader that
    // worked line by line would fail here.
    std::string tabs = p.text();
    for (char& c : tabs)
        if (c == '\n' || c == ' ')
            c = '\t';
    ASSERT_TRUE(WriteTextFile("c.dat", tabs));
    ParamText wide;
    // Exponents with three digits, as some C runtimes print them, must read as the same numbers.
    wide.s["04 dx"] = "1\n   0  3  1.000e-003  \n";
    wide.s["07 source"] = "1\n1  3  1  1  1  1  1  0  2  \n1  1.500e-011  4.500e-011  0.000e+000  \n\n";
    ASSERT_TRUE(WriteTextFile("d.dat", wide.text()));

    CReadPar a("a.dat");
    ASSERT_EQ(a.read_status, CReadPar::READ_WHOLE);
    ASSERT_EQ(a.Write(), 1);
    // Write() has replaced a.dat by now, so this is the writer's own form and not the text of
    // ParamText.
    const std::string written = ReadTextFile("a.dat");
    for (const char* name : {"b.dat", "c.dat", "d.dat"}) {
        SCOPED_TRACE(name);
        CReadPar other(name);
        ASSERT_EQ(other.read_status, CReadPar::READ_WHOLE);
        EXPECT_EQ(other.dt, a.dt);
        ASSERT_EQ(other.Write(), 1);
        EXPECT_EQ(ReadTextFile(name), written);
    }
}

// The cell count of a record is formed without overflow whatever its indices; indices outside
// the grid are left to the solver's validation.
TEST_F(ReadParTest, ObservationIndicesAtTheIntLimitsOnlyWarn)
{
    // The first record spans 2^32 cells along x, too many for an int. The second has 2^31 cells on
    // each axis, so the product, 2^93, does not fit in 64 bits either. The third runs from INT_MAX
    // down to INT_MIN, so its ends are reversed.
    const struct {
        const char* name;
        const char* record;
    } cases[] = {
        {"INT_MIN start", "3 -2147483648 2147483647 0 0 0 0\n"},
        {"INT_MAX end on every axis", "3 0 2147483647 0 2147483647 0 2147483647\n"},
        {"INT_MIN everywhere", "3 2147483647 -2147483648 2147483647 -2147483648 2147483647 -2147483648\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParamText p;
        p.s["16 obs"] = std::string("1\n") + c.record + "\n";
        ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
        // A reversed range holds no cells to exceed 50, so the third case must stay silent. The 0
        // closing the message is the record's index, counted from zero.
        if (std::string(c.name) != "INT_MIN everywhere")
            ui.Expect("Warning !!  Total number of observation point exceeds 50 for observation number : 0");
        CReadPar par("in_par.dat");
        EXPECT_EQ(par.read_status, CReadPar::READ_WHOLE);
        EXPECT_TRUE(ui.service().PendingExpectations().empty());
    }
}

// A file far larger than any parameter set is refused by its header check before it is read:
// a sparse file costs no disk, and reading it whole would take gigabytes.
TEST_F(ReadParTest, AFileLargerThanAnySetIsRefusedByItsHeader)
{
    ParamText p;
    // The sizes are 3 GiB, beyond a signed 32-bit integer, and 10 GiB, beyond an unsigned one, so
    // a size cut to 32 bits would be noticed.
    for (const long long size : {3LL << 30, 10LL << 30}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
        // Extending leaves the valid text at the start, 1856 included, and adds only NUL bytes
        // after it. The refusal is therefore due to the added length and not to the first number.
        ASSERT_EQ(::truncate("in_par.dat", size), 0);
        ui.Expect("in_par.dat beginning header error! Please check that file!\\n");
        CReadPar par("in_par.dat");
        EXPECT_EQ(par.file_opened, 1);
        EXPECT_EQ(par.read_status, CReadPar::READ_STOPPED);
        EXPECT_TRUE(ui.service().PendingExpectations().empty());
    }
}

// A FIFO or a folder where the parameter file belongs is there, so it is no missing file (the
// default set); it cannot be read, and the reader says so at once instead of waiting on the FIFO
// for a writer that never comes. Each read runs in a child with a time-out of its own.
TEST_F(ReadParTest, AFileThatIsNotRegularIsRefusedWithoutWaiting)
{
    // The callback reports through its return value, 0 for success, because a failed gtest check
    // in a child process would not reach the parent's results.
    ExpectForEachFileThatIsNotRegular([&](const std::string& file) {
        ui.service().Clear();
        ui.Expect(file + " beginning header error! Please check that file!\\n");
        CReadPar par(file);
        // Write() is tried as well, since a refused read must also keep the writer from replacing
        // the FIFO or folder.
        const bool refused = par.file_opened == 1 && par.read_status == CReadPar::READ_STOPPED && par.Write() == 0;
        return refused && ui.service().PendingExpectations().empty() ? 0 : 1;
    });
    struct stat st;
    // The FIFO must still be one afterwards; a writer that renamed a new file over it would have
    // left a regular file here.
    ASSERT_EQ(::stat("fifo.dat", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ReadParTest, ObservationWarningDoesNotStopTheRead)
{
    ParamText p;
    // The first two records hold 1 * 1 * 2 = 2 cells each. The third holds 3 * 3 * 6 = 54, above
    // 50, so just one warning is expected, for index 2.
    p.s["16 obs"] = "3\n3 1 1 1 1 0 1\n3 1 1 1 1 0 1\n3 0 2 0 2 0 5\n\n";
    ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
    ui.Expect("Warning !!  Total number of observation point exceeds 50 for observation number : 2");
    CReadPar par("in_par.dat");
    EXPECT_EQ(par.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(par.observe_no, 3);
}

// The reader sorts records into separate arrays by kind; Write() must rebuild the file from those
// arrays, with dielectrics in their original order and PEC items grouped by class.
TEST_F(ReadParTest, DielectricKindsAndPecClassesSortAndWriteBackInOrder)
{
    ParamText p;
    // Kinds 1, 0, 9 and 1. The unknown 9 is a lone number with no fields after it, so the reader
    // must consume nothing more for it, or the last cylinder would be misread.
    p.s["09 diel"] = "4\n1  1.0 2.0 0.5  0 3  2.0 0.1  1.0 0.0\n0  0 4 0 5 0 2  3.38 0.0  1.0 0.0\n9\n"
                     "1  1.5 2.5 0.25  1 2  4.0 0.0  1.0 0.0\n";
    // A strip normal to y, then a box: boxes are written first.
    p.s["10 pec"] = "2\n0 0 0 0 2 2 2 2\n1 1 1 1 1 1 1 1\n0 1 1 0 0 1 1 0\n" + pecBox();
    ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
    {
        CReadPar par("in_par.dat");
        ASSERT_EQ(par.read_status, CReadPar::READ_WHOLE);
        EXPECT_EQ(par.diel_cyn_no_x, 2);
        EXPECT_EQ(par.diel_normal_no, 1);
        EXPECT_FLOAT_EQ(par.diel_cyn_jc_x[1], 1.5f);
        EXPECT_EQ(par.diel_type[2], 9);
        EXPECT_EQ(par.pec_strip_no_y, 1);
        EXPECT_EQ(par.m_pec_strip_no_maxrmal_y_i2[0], 2);
        EXPECT_EQ(par.m_pec_strip_no_maxrmal_y_j[0], 1);
        EXPECT_EQ(par.normal_pec_no, 1);
        // The strip came first in the file and its j row is all 1; the box's j row starts with 0,
        // so a 1 here shows that the items were not reordered.
        EXPECT_EQ(par.PEC_j_temp[0][0], 1); // the corner arrays keep the file's order
        // A wrong total is planted to show that Write() recounts from the sorted arrays: one box
        // and one strip bring it back to 2. The dielectric total likewise falls from 4 to 3.
        par.pec_no = 99;
        ASSERT_EQ(par.Write(), 1);
        EXPECT_EQ(par.diel_no, 3);
        EXPECT_EQ(par.pec_no, 2);
    }
    const std::string text = ReadTextFile("in_par.dat");
    // The unknown kind is dropped rather than pushing the last cylinder out of the count.
    EXPECT_NE(text.find("3\n1  1.000000 2.000000 0.500000  0 3  2.000000 0.100000  1.000000 0.000000\n"
                        "0  0 4 0 5 0 2  3.380000 0.000000  1.000000 0.000000\n"
                        "1  1.500000 2.500000 0.250000  1 2  4.000000 0.000000  1.000000 0.000000\n\n"),
              std::string::npos);
    // The box comes first, then the strip normal to y; the blank lines around them mark the places
    // of the classes that are empty.
    EXPECT_NE(text.find("2\n0  0  0  0  1  1  1  1  \n0  0  1  1  0  0  1  1  \n0  1  1  0  0  1  1  0  \n\n\n"
                        "0  0  0  0  2  2  2  2  \n1  1  1  1  1  1  1  1  \n0  1  1  0  0  1  1  0  \n\n\n"),
              std::string::npos);
    CReadPar back("in_par.dat");
    EXPECT_EQ(back.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(back.diel_cyn_no_x, 2);
}

// Write() uses the current file_name, so the test redirects one loaded set to several targets.
// Each failure must return 0, name the target and leave what stands there untouched.
TEST_F(ReadParTest, WriteFailuresKeepTheOldFile)
{
    ParamText p;
    ASSERT_TRUE(WriteTextFile("in_par.dat", p.text()));
    CReadPar par("in_par.dat");
    ASSERT_EQ(par.read_status, CReadPar::READ_WHOLE);

    // A missing folder.
    par.file_name = "no-such-folder/in_par.dat";
    ui.Expect("no-such-folder/in_par.dat creation failed !!");
    EXPECT_EQ(par.Write(), 0);

    // A folder standing where the file goes.
    ASSERT_EQ(::mkdir("in_par_m.dat", 0755), 0);
    par.file_name = "in_par_m.dat";
    ui.Expect("in_par_m.dat creation failed !!");
    EXPECT_EQ(par.Write(), 0);
    EXPECT_TRUE(DirectoryExists("in_par_m.dat"));

    // A read-only target, refused although root could write it.
    ASSERT_EQ(::chmod("in_par.dat", 0444), 0);
    par.file_name = "in_par.dat";
    // Changed from 100 so that a write that slipped through would alter the file and fail the
    // comparison below.
    par.nmax = 5;
    ui.Expect("in_par.dat creation failed !!");
    EXPECT_EQ(par.Write(), 0);
    EXPECT_EQ(ReadTextFile("in_par.dat"), p.text());

    // Once writable again the write goes through and keeps the file's mode.
    ASSERT_EQ(::chmod("in_par.dat", 0640), 0);
    EXPECT_EQ(par.Write(), 1);
    struct stat st;
    ASSERT_EQ(::stat("in_par.dat", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_NE(ReadTextFile("in_par.dat"), p.text());
    EXPECT_EQ(FindFilesWithExtension(".", "XXXXXX").size(), 0u);

    // A disk that fills up during the write: the temporary file cannot take the whole set, the
    // message names the file and the old file stays whole.
    const std::string before = ReadTextFile("in_par.dat");
    // Changed again so that the new text differs from the saved one and a replaced file would
    // show.
    par.nmax = 7;
    ChildLimits full;
    // A limit of 100 bytes, less than the set needs, stands in for the full disk.
    full.fileSize = 100;
    // The limit applies to the child alone, and the outcome comes back as its exit status: 0 when
    // Write() failed and its message was shown.
    const int status = RunInChild(full, [&] {
        ui.service().Clear();
        ui.Expect("in_par.dat creation failed !!");
        const int written = par.Write();
        return written == 0 && ui.service().PendingExpectations().empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadTextFile("in_par.dat"), before);
    EXPECT_EQ(::access(".in_par.dat", F_OK), -1);
    // The folder is read directly because the temporary's name is known only by its start,
    // ".in_par.dat."; any entry with that prefix is a leftover that the failed write should have
    // removed.
    DIR* dir = ::opendir(".");
    ASSERT_NE(dir, nullptr);
    int temporaries = 0;
    while (const dirent* e = ::readdir(dir))
        temporaries += std::string(e->d_name).rfind(".in_par.dat.", 0) == 0;
    ::closedir(dir);
    EXPECT_EQ(temporaries, 0);
}
