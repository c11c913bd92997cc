#pragma once
// Writes 8-bit RGBA pixels (rows top to bottom) as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine::render
