#include "framework/helpers/StringNameMgr.h"

const std::array<std::string, 6> StringNameMgr::PathName_changeArr = {
    "change_0", "change_1", "change_2", "change_3", "change_4", "change_5",
};

const std::array<std::string, 5> StringNameMgr::ChapterUI = {
    "Chapter0UI", "Chapter1UI", "Chapter2UI", "Chapter3UI", "Chapter4UI",
};

const std::array<std::string, 22> StringNameMgr::NumStrUnit = {
    "", "K", "M", "B", "T", "q", "Q", "s", "S", "o", "N", "N",
    "N", "N", "N", "N", "N", "N", "N", "N", "N", "N",
};
