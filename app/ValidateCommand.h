#pragma once
// `idlemall --validate`: checks every table sheet and language file of a built data folder, the
// malls' layouts and the start-up's files, and prints each broken rule as
// "sheet[row].column: message" or "Chapter_N/path/to/node: message".
#include <string>

// 0 when the data keeps every rule, 1 when some rule is broken, 2 when there is no data folder.
int RunValidate(const std::string& dataDir);
