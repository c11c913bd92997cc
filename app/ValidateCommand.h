#pragma once
// `idlemall --validate`: checks every table sheet and language file of a built data folder and
// prints each broken rule as "sheet[row].column: message".
#include <string>

// 0 when the data keeps every rule, 1 when some rule is broken, 2 when there is no data folder.
int RunValidate(const std::string& dataDir);
