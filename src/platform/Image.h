#pragma once
// Pictures on disk: PNG in and out, RGBA with the top row first.
#include <cstdint>
#include <string>
#include <vector>

/// False (and a log line) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
/// Empty when the file cannot be read.
std::vector<uint8_t> ReadPng(const std::string& path, int& width, int& height);
