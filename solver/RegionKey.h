// A hashable key of a fixed number of floats that compares as the floats do (0.0 equals -0.0),
// for finding a region by its values instead of scanning the regions found so far.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

template <int Count>
struct RegionKey {
    std::array<std::uint32_t, Count> bits{};

    explicit RegionKey(const float* values)
    {
        for (int c = 0; c < Count; ++c) {
            const float v = values[c] == 0.0f ? 0.0f : values[c];
            std::memcpy(&bits[c], &v, sizeof v);
        }
    }
    bool operator==(const RegionKey& other) const { return bits == other.bits; }
};

template <int Count>
struct RegionKeyHash {
    std::size_t operator()(const RegionKey<Count>& key) const
    {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t b : key.bits) {
            h ^= b;
            h *= 1099511628211ull;
        }
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};
