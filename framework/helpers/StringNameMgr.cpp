#include "framework/helpers/StringNameMgr.h"

const std::array<std::string, 22> StringNameMgr::NumStrUnit = {
    "", "K", "M", "B", "T", "q", "Q", "s", "S", "o", "N", "N",
    "N", "N", "N", "N", "N", "N", "N", "N", "N", "N",
};
