#include <gtest/gtest.h>

#include "Mem_Make.h"

TEST(MemMake, MakesEveryShapeAndFreesToNull)
{
    CMem_Make m;
    float* f1 = nullptr;
    int** i2 = nullptr;
    short*** s3 = nullptr;
    ASSERT_EQ(m.MakeFloat1D(&f1, 5, "f1"), 1);
    ASSERT_EQ(m.MakeInt2D(&i2, 3, 4, "i2"), 1);
    ASSERT_EQ(m.MakeShort3D(&s3, 2, 3, 4, "s3"), 1);
    // Every row is its own block, reached through the row pointers.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            i2[i][j] = 10 * i + j;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 4; ++k)
                s3[i][j][k] = static_cast<short>(i * 100 + j * 10 + k);
    EXPECT_EQ(i2[2][3], 23);
    EXPECT_EQ(s3[1][2][3], 123);

    EXPECT_EQ(m.FreeFloat1D(&f1), 1);
    EXPECT_EQ(m.FreeInt2D(&i2, 3), 1);
    EXPECT_EQ(m.FreeShort3D(&s3, 2, 3), 1);
    EXPECT_EQ(f1, nullptr);
    EXPECT_EQ(i2, nullptr);
    EXPECT_EQ(s3, nullptr);
    // Freeing a handle that holds nothing does nothing.
    EXPECT_EQ(m.FreeFloat1D(&f1), 1);
    EXPECT_EQ(m.FreeInt2D(&i2, 3), 1);
    EXPECT_EQ(m.FreeShort3D(&s3, 2, 3), 1);
}

TEST(MemMake, ZeroAndNegativeCounts)
{
    CMem_Make m;
    int* a = nullptr;
    EXPECT_EQ(m.MakeInt1D(&a, 0, "empty"), 1); // the allocator answers a block for an empty request
    m.FreeInt1D(&a);
    float** b = nullptr;
    EXPECT_EQ(m.MakeFloat2D(&b, 2, -1, "negative"), 0);
    EXPECT_EQ(b, nullptr); // a failed make leaves nothing behind
    float*** c = nullptr;
    EXPECT_EQ(m.MakeFloat3D(&c, 2, 2, -5, "negative"), 0);
    EXPECT_EQ(c, nullptr);
}

TEST(MemMake, ResizeGrowsWithZerosShrinksFromTheEndAndKeepsOnFailure)
{
    CMem_Make m;
    float* a = nullptr;
    ASSERT_EQ(m.MakeFloat1D(&a, 3, "a"), 1);
    a[0] = 1.5f;
    a[1] = 2.5f;
    a[2] = 3.5f;

    ASSERT_EQ(m.ResizeFloat1D(&a, 3, 2, "a"), 1);
    EXPECT_FLOAT_EQ(a[2], 3.5f);
    EXPECT_EQ(a[3], 0.0f);
    EXPECT_EQ(a[4], 0.0f);

    ASSERT_EQ(m.ResizeFloat1D(&a, 5, 0, "a"), 1);
    EXPECT_FLOAT_EQ(a[0], 1.5f);

    ASSERT_EQ(m.ResizeFloat1D(&a, 5, -3, "a"), 1);
    EXPECT_FLOAT_EQ(a[0], 1.5f);
    EXPECT_FLOAT_EQ(a[1], 2.5f);

    // A resize that cannot be done leaves the array as it was.
    float* before = a;
    EXPECT_EQ(m.ResizeFloat1D(&a, 2, -3, "a"), 0);
    EXPECT_EQ(a, before);
    EXPECT_FLOAT_EQ(a[1], 2.5f);
    m.FreeFloat1D(&a);

    int* b = nullptr;
    ASSERT_EQ(m.MakeInt1D(&b, 1, "b"), 1);
    b[0] = 7;
    ASSERT_EQ(m.ResizeInt1D(&b, 1, 1, "b"), 1);
    EXPECT_EQ(b[0], 7);
    EXPECT_EQ(b[1], 0);
    m.FreeInt1D(&b);
}
