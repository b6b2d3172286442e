// A hashable key of a fixed number of floats that compares as the floats do (0.0 equals -0.0),
// for finding a region by its values instead of scanning the regions found so far.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "Parallel.h"

template <int Count>
struct RegionKey {
    std::array<std::uint32_t, Count> bits{};

    explicit RegionKey(const float* values)
    {
        if (!values)
            return;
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

// Regions found so far, by value. Neighbours along a line mostly share their region, so the key
// of the last lookup is tried before the table.
template <int Count>
class RegionTable {
public:
    // The region of `key`, or -1 when it has none yet.
    int find(const RegionKey<Count>& key)
    {
        if (lastRegion_ >= 0 && key == last_)
            return lastRegion_;
        const auto it = map_.find(key);
        if (it == map_.end())
            return -1;
        remember(key, it->second);
        return it->second;
    }
    void add(const RegionKey<Count>& key, int region)
    {
        map_.emplace(key, region);
        remember(key, region);
    }

private:
    void remember(const RegionKey<Count>& key, int region)
    {
        last_ = key;
        lastRegion_ = region;
    }
    std::unordered_map<RegionKey<Count>, int, RegionKeyHash<Count>> map_;
    RegionKey<Count> last_{nullptr};
    int lastRegion_ = -1;
};

// Numbers the distinct values of the nodes of a (kmax+1) x (imax+1) x (jmax+1) grid in node
// order, the first value seen getting the next number, as one scan of k, i, j would. The planes
// are searched in slabs on `threads` threads and the slabs' values merged in slab order, so the
// numbers are exactly those of the serial scan. valueOf(k, i, j, out) gives a node's Count floats;
// each new region's values are handed to addRow(region, values). Answers the number of regions,
// -1 when a region beyond `limit` would be needed, or kRegionsOutOfMemory when the search tables
// could not be made.
inline constexpr int kRegionsOutOfMemory = -2;

template <int Count, typename ValueOf, typename AddRow>
int NumberRegions(int imax, int jmax, int kmax, int threads, int limit, unsigned short* regionOfNode,
                  ValueOf valueOf, AddRow addRow)
{
    using Row = std::array<float, Count>;
    const int planes = kmax + 1;
    const int T = std::max(1, std::min(threads, planes));
    const size_t perPlane = static_cast<size_t>(imax + 1) * (jmax + 1);
    struct Slab {
        int k0 = 0, k1 = 0;
        std::vector<int> local; // the slab's own number of each node
        std::vector<Row> rows;  // the slab's values in first-seen order
        std::vector<int> global;
    };
    std::vector<Slab> slabs;
    try {
        slabs.resize(T);
    } catch (const std::bad_alloc&) {
        return kRegionsOutOfMemory;
    }
    auto search = [&](int t) {
        Slab& s = slabs[t];
        s.k0 = planes * t / T;
        s.k1 = planes * (t + 1) / T;
        s.local.resize((s.k1 - s.k0) * perPlane);
        RegionTable<Count> table;
        size_t p = 0;
        for (int k = s.k0; k < s.k1; ++k)
            for (int i = 0; i <= imax; ++i)
                for (int j = 0; j <= jmax; ++j, ++p) {
                    Row v;
                    valueOf(k, i, j, v.data());
                    const RegionKey<Count> key(v.data());
                    int r = table.find(key);
                    if (r < 0) {
                        r = static_cast<int>(s.rows.size());
                        s.rows.push_back(v);
                        table.add(key, r);
                    }
                    s.local[p] = r;
                }
    };
    if (!RunSlabs(T, search))
        return kRegionsOutOfMemory;

    int regions = 0;
    try {
        RegionTable<Count> table;
        for (Slab& s : slabs) {
            s.global.resize(s.rows.size());
            for (size_t r = 0; r < s.rows.size(); ++r) {
                const RegionKey<Count> key(s.rows[r].data());
                int g = table.find(key);
                if (g < 0) {
                    if (regions + 1 > limit)
                        return -1;
                    g = regions++;
                    table.add(key, g);
                    addRow(g, s.rows[r].data());
                }
                s.global[r] = g;
            }
        }
    } catch (const std::bad_alloc&) {
        return kRegionsOutOfMemory;
    }
    RunSlabs(T, [&](int t) {
        const Slab& s = slabs[t];
        unsigned short* out = regionOfNode + s.k0 * perPlane;
        for (size_t p = 0; p < s.local.size(); ++p)
            out[p] = static_cast<unsigned short>(s.global[s.local[p]]);
    });
    return regions;
}
