/*
 * Returns both folder macros as C strings fixed when this is compiled.
 */
#include "tests/support/TestPaths.h"

namespace test_support {
const char* SourceDir() { return IDLEMALL_TEST_SOURCE_DIR; }
const char* BinaryDir() { return IDLEMALL_TEST_BINARY_DIR; }
}  // namespace test_support
