#pragma once
// Horizontal pair adjustments read from a font's glyph positioning table: the pair-adjustment lookups
// of its kerning feature, in both the per-pair and the per-class layouts. Modern fonts carry kerning
// only there, not in the old kerning table.
#include <cstdint>
#include <span>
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
    void ReadSubtables();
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
    // Pairs already looked up, open-addressed in a table of fixed size made with the font, so a text
    // met for the first time in play allocates nothing; once it is full, further pairs are looked up
    // each time.
    struct Cached {
        uint32_t key = 0;
        int16_t value = 0;
        bool used = false;
    };
    static constexpr size_t kCacheSize = 2048;  // a power of two
    mutable std::vector<Cached> _cache;
    mutable size_t _cached = 0;
};
