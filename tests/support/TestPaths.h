#pragma once
// Where the tests find the sources and the build. The two folders are compiled into one small
// file (TestPaths.cpp) instead of every test, so that a second clone of the project reuses the
// tests' compiled objects from the compiler cache.
namespace test_support {
const char* SourceDir();
const char* BinaryDir();
}  // namespace test_support

#define IDLEMALL_SOURCE_DIR (::test_support::SourceDir())
#define IDLEMALL_BINARY_DIR (::test_support::BinaryDir())
