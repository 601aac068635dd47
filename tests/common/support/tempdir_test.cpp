/*
 * Checks that a file in a subfolder reads back with its embedded zero byte.
 */
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

TEST(TestSupport, TempDirHoldsFiles) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "a/b.txt", std::string("x\0y", 3)));
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "a/b.txt"), std::string("x\0y", 3));
}
