/*
 * Finds kerning by walking the raw bytes of a font's positioning table. The constructor gathers
 * the offsets of usable subtables once; Adjust then answers from a cache and calls Lookup on a
 * miss, which searches those subtables through CoverageIndex and ClassOf. Offsets in the table are
 * relative to the structure that holds them, so each step adds its own base. Adjust is const yet
 * writes the cache without a lock, so calls on one object must not overlap between threads.
 */
#include "platform/text/PairKerning.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace {
constexpr uint16_t PairAdjustment = 2, Extension = 9;
constexpr int XAdvanceBit = 0x4;

// Bytes of a value record of this format: two for every field present.
int ValueSize(int format) { return 2 * std::popcount(static_cast<unsigned>(format & 0xFF)); }
// Where the horizontal advance sits inside a value record, or -1 when the record has none.
int XAdvanceAt(int format) {
    // Fields are stored in bit order, so only the two lower bits can come before the advance.
    // Format 0x5 gives offset 2 in a record of 4 bytes; format 0x4 gives offset 0.
    if (!(format & XAdvanceBit)) return -1;
    return 2 * std::popcount(static_cast<unsigned>(format & 0x3));
}
}  // namespace

PairKerning::PairKerning(std::vector<uint8_t> table) : _table(std::move(table)) {
    ReadSubtables();
    // Without subtables the cache stays empty, and Adjust returns before it would index into it.
    if (!_subtables.empty()) _cache.resize(kCacheSize);
}

void PairKerning::ReadSubtables() {
    // The header must hold 10 bytes and have major version 1; the feature and lookup lists are
    // found from its offsets at 6 and 8.
    if (!Has(0, 10) || Read16(0) != 1) return;
    const size_t features = Read16(6), lookups = Read16(8);
    if (!Has(features, 2) || !Has(lookups, 2)) return;
    std::vector<int> lookupIndices;
    const int featureCount = Read16(features);
    for (int f = 0; f < featureCount; ++f) {
        const size_t record = features + 2 + f * 6;
        if (!Has(record, 6)) break;
        if (std::string_view(reinterpret_cast<const char*>(&_table[record]), 4) != "kern") continue;
        const size_t feature = features + Read16(record + 4);
        if (!Has(feature, 4)) continue;
        const int count = Read16(feature + 2);
        for (int i = 0; i < count && Has(feature + 4 + i * 2, 2); ++i) {
            const int index = Read16(feature + 4 + i * 2);
            // Several kerning features may name the same lookup. It is kept once, or Lookup would
            // add its adjustment twice.
            if (std::find(lookupIndices.begin(), lookupIndices.end(), index) == lookupIndices.end())
                lookupIndices.push_back(index);
        }
    }
    std::sort(lookupIndices.begin(), lookupIndices.end());
    const int lookupCount = Read16(lookups);
    for (int index : lookupIndices) {
        if (index >= lookupCount || !Has(lookups + 2 + index * 2, 2)) continue;
        const size_t lookup = lookups + Read16(lookups + 2 + index * 2);
        if (!Has(lookup, 6)) continue;
        const int type = Read16(lookup), count = Read16(lookup + 4);
        std::vector<size_t> group;
        for (int s = 0; s < count && Has(lookup + 6 + s * 2, 2); ++s) {
            size_t subtable = lookup + Read16(lookup + 6 + s * 2);
            // An extension subtable is a wrapper holding the real type and a 32-bit offset counted
            // from the wrapper itself, which reaches further than the usual 16-bit offsets.
            if (type == Extension) {
                if (!Has(subtable, 8) || Read16(subtable + 2) != PairAdjustment) continue;
                subtable += Read32(subtable + 4);
            } else if (type != PairAdjustment) {
                continue;
            }
            if (Has(subtable, 10)) group.push_back(subtable);
        }
        // Empty groups are dropped, so an empty list means there is no kerning to look for.
        if (!group.empty()) _subtables.push_back(std::move(group));
    }
}

int PairKerning::Adjust(uint16_t left, uint16_t right) const {
    if (_subtables.empty()) return 0;
    // Both glyph indices fit in one key without overlap: left 3 and right 5 give 0x00030005.
    const uint32_t key = (uint32_t(left) << 16) | right;
    size_t at = (key * 2654435761u) & (kCacheSize - 1);
    // Probing steps to the next slot, wrapping from 2047 to 0, until it meets the key or an unused
    // slot.
    for (size_t probe = 0; probe < kCacheSize && _cache[at].used; ++probe, at = (at + 1) & (kCacheSize - 1))
        if (_cache[at].key == key) return _cache[at].value;
    const int value = Lookup(left, right);
    // Kept at most three quarters full, so that a miss ends its probe soon.
    if (_cached < kCacheSize / 4 * 3 && !_cache[at].used) {
        // Zero results are stored too, so a pair without kerning also skips Lookup next time.
        // Storing ends at 1536 pairs.
        _cache[at] = {key, static_cast<int16_t>(value), true};
        ++_cached;
    }
    return value;
}

int PairKerning::Lookup(uint16_t left, uint16_t right) const {
    int total = 0;
    // Each lookup contributes at most one adjustment: continue tries its next subtable, while
    // break from the inner loop ends the lookup.
    for (const auto& group : _subtables) {
        for (size_t sub : group) {
            const int format = Read16(sub);
            const int coverage = CoverageIndex(sub + Read16(sub + 2), left);
            if (coverage < 0) continue;
            const int format1 = Read16(sub + 4), format2 = Read16(sub + 6);
            const int advanceAt = XAdvanceAt(format1);
            // Only the first glyph's advance is used, but the second record's size is still needed
            // to step over it.
            const size_t size1 = ValueSize(format1), size2 = ValueSize(format2);
            if (format == 1) {
                if (!Has(sub + 10 + coverage * 2, 2) || coverage >= Read16(sub + 8)) break;
                const size_t set = sub + Read16(sub + 10 + coverage * 2);
                if (!Has(set, 2)) break;
                // A pair record is the second glyph's index followed by both value records:
                // formats 0x4 and 0 give 2 + 2 + 0 = 4 bytes.
                const size_t stride = 2 + size1 + size2;
                // Pairs are sorted by the second glyph.
                int low = 0, high = Read16(set) - 1;
                bool matched = false;
                while (low <= high) {
                    const int mid = (low + high) / 2;
                    const size_t record = set + 2 + mid * stride;
                    if (!Has(record, stride)) break;
                    const int second = Read16(record);
                    if (second < right) {
                        low = mid + 1;
                    } else if (second > right) {
                        high = mid - 1;
                    } else {
                        // The cast restores the sign: 0xFFCE is read as 65486 and becomes -50.
                        if (advanceAt >= 0) total += static_cast<int16_t>(Read16(record + 2 + advanceAt));
                        matched = true;
                        break;
                    }
                }
                // A covered left glyph without this right glyph lets the next subtable try.
                if (!matched) continue;
                break;
            }
            if (format == 2) {
                if (!Has(sub, 16)) break;
                const int class1 = ClassOf(sub + Read16(sub + 8), left);
                const int class2 = ClassOf(sub + Read16(sub + 10), right);
                const int count1 = Read16(sub + 12), count2 = Read16(sub + 14);
                if (class1 < count1 && class2 < count2 && advanceAt >= 0) {
                    // The values form a grid with a row for each first class. With count2 = 3,
                    // classes 2 and 1 select cell 2 * 3 + 1 = 7.
                    const size_t record = sub + 16 + (size_t(class1) * count2 + class2) * (size1 + size2);
                    if (Has(record + advanceAt, 2)) total += static_cast<int16_t>(Read16(record + advanceAt));
                }
                // A class subtable that covers the left glyph ends the lookup even when it adds
                // nothing, unlike the pair layout above.
                break;
            }
        }
    }
    return total;
}

// Gives the glyph's position in the coverage table, or -1 when it is not covered. Both layouts are
// binary searched, which relies on the font keeping them sorted.
int PairKerning::CoverageIndex(size_t coverage, uint16_t glyph) const {
    if (!Has(coverage, 4)) return -1;
    const int format = Read16(coverage), count = Read16(coverage + 2);
    int low = 0, high = count - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        if (format == 1) {
            if (!Has(coverage + 4 + mid * 2, 2)) return -1;
            const int value = Read16(coverage + 4 + mid * 2);
            if (value == glyph) return mid;
            (value < glyph ? low = mid + 1 : high = mid - 1);
        } else if (format == 2) {
            const size_t range = coverage + 4 + mid * 6;
            if (!Has(range, 6)) return -1;
            const int start = Read16(range), end = Read16(range + 2);
            if (glyph < start) {
                high = mid - 1;
            } else if (glyph > end) {
                low = mid + 1;
            } else {
                // A range stores the index of its first glyph: for glyphs 40 to 50 starting at
                // index 7, glyph 43 gives 10.
                return Read16(range + 4) + (glyph - start);
            }
        } else {
            return -1;
        }
    }
    return -1;
}

// Glyphs that are not listed belong to class 0, so unreadable data gives the same answer.
int PairKerning::ClassOf(size_t classDef, uint16_t glyph) const {
    if (!Has(classDef, 4)) return 0;
    const int format = Read16(classDef);
    if (format == 1) {
        const int start = Read16(classDef + 2);
        if (!Has(classDef, 6)) return 0;
        const int count = Read16(classDef + 4);
        // This layout is an array of classes for consecutive glyphs: start 10 and count 4 cover
        // glyphs 10 to 13.
        if (glyph < start || glyph >= start + count || !Has(classDef + 6 + (glyph - start) * 2, 2)) return 0;
        return Read16(classDef + 6 + (glyph - start) * 2);
    }
    if (format == 2) {
        int low = 0, high = Read16(classDef + 2) - 1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const size_t range = classDef + 4 + mid * 6;
            if (!Has(range, 6)) return 0;
            const int start = Read16(range), end = Read16(range + 2);
            if (glyph < start) {
                high = mid - 1;
            } else if (glyph > end) {
                low = mid + 1;
            } else {
                return Read16(range + 4);
            }
        }
    }
    return 0;
}

// Font tables are big-endian: bytes 0x01 0x2C give 300. Reading past the end gives 0, and the
// result is unsigned, so callers cast where a sign matters.
int PairKerning::Read16(size_t at) const {
    if (!Has(at, 2)) return 0;
    return (_table[at] << 8) | _table[at + 1];
}

uint32_t PairKerning::Read32(size_t at) const {
    if (!Has(at, 4)) return 0;
    return (uint32_t(Read16(at)) << 16) | uint32_t(Read16(at + 2));
}
