#include <gtest/gtest.h>

#include "FileUtil.h"
#include "ReadPar.h"
#include "TestSupport.h"

// The bundled example is in the writer's own form: reading and writing it changes no byte.
TEST(Example, CircuitsReadWholeAndRoundTripByteForByte)
{
    TempDir dir;
    ScriptedUi ui;
    for (const char* name : {"in_par_m.dat", "in_par_r.dat"}) {
        SCOPED_TRACE(name);
        const std::string original = ReadTextFile(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/" + name);
        ASSERT_FALSE(original.empty());
        ASSERT_TRUE(WriteTextFile(name, original));
        CReadPar par(name);
        ASSERT_EQ(par.read_status, CReadPar::READ_WHOLE);
        ASSERT_EQ(par.Write(), 1);
        EXPECT_EQ(ReadTextFile(name), original);
    }
    ASSERT_EQ(FindFilesWithExtension(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip", "qnt").size(), 1u);
}

// Simulation Start runs the two circuits as a pair: they share everything but the stub.
TEST(Example, CircuitsDifferOnlyByTheStub)
{
    ScriptedUi ui;
    CReadPar m(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/in_par_m.dat");
    CReadPar r(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/in_par_r.dat");
    ASSERT_EQ(m.read_status, CReadPar::READ_WHOLE);
    ASSERT_EQ(r.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(m.imax, r.imax);
    EXPECT_EQ(m.jmax, r.jmax);
    EXPECT_EQ(m.kmax, r.kmax);
    EXPECT_EQ(m.nmax, r.nmax);
    EXPECT_EQ(m.abc_type, r.abc_type);
    EXPECT_EQ(m.source_no, r.source_no);
    EXPECT_EQ(m.observe_no, r.observe_no);
    EXPECT_EQ(m.dt, r.dt);
    EXPECT_EQ(m.pec_strip_no_z, r.pec_strip_no_z + 1);
    // Four cells through the 0.8 mm substrate, eight across the 1.8 mm strip.
    EXPECT_EQ(m.deltaz_ke[0] - m.deltaz_ks[0], 4);
    EXPECT_NEAR((m.deltaz_ke[0] - m.deltaz_ks[0]) * m.deltaz[0], 0.8e-3, 1e-9);
    EXPECT_NEAR((m.deltay_je[1] - m.deltay_js[1]) * m.deltay[1], 1.8e-3, 1e-9);
}
