// Appending little-endian integers to a byte string, for the tests that write binary files.
#pragma once

#include <cstdint>
#include <string>

inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}
