#pragma once
// Horizontal pair adjustments read from a font's glyph positioning table: the pair-adjustment lookups
// of its kerning feature, in both the per-pair and the per-class layouts. Modern fonts carry kerning
// only there, not in the old kerning table.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class PairKerning {
public:
    PairKerning() = default;
    /// Reads the raw table; anything malformed or out of bounds is skipped, never read past the end.
    explicit PairKerning(std::vector<uint8_t> table);

    /// The advance change of `left` followed by `right`, in font units (negative pulls them together).
    int Adjust(uint16_t left, uint16_t right) const;
    bool Empty() const { return _subtables.empty(); }

private:
    int Lookup(uint16_t left, uint16_t right) const;
    int CoverageIndex(size_t coverage, uint16_t glyph) const;
    int ClassOf(size_t classDef, uint16_t glyph) const;
    int Read16(size_t at) const;
    uint32_t Read32(size_t at) const;
    bool Has(size_t at, size_t bytes) const { return at + bytes <= _table.size(); }

    std::vector<uint8_t> _table;
    // Byte offsets of the pair-adjustment subtables, grouped by lookup: a lookup stops at its first
    // subtable that covers the left glyph, and lookups add up.
    std::vector<std::vector<size_t>> _subtables;
    mutable std::unordered_map<uint32_t, int16_t> _cache;
};
