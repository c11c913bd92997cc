#pragma once
// One captured log message of the debug console, with how often it came.
#include <cstdint>
#include <string>

enum class ConsoleLogType { Normal = 0, Warning = 1, Error = 2 };

struct LogItem {
    ConsoleLogType logType = ConsoleLogType::Normal;
    std::string message;     // coloured by type
    std::string stackTrace;  // coloured white
    std::string md5;         // of type name, plain message and plain stack trace
    uint64_t id = 0;
    int count = 1;           // times the same message came
};
