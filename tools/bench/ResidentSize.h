#pragma once
// The benchmarks' reading of the resident size, quick enough to take after every frame.
#include <unistd.h>

#include <cstdio>

/// Resident size now, in MiB (from /proc).
inline double ResidentMiB() {
    static const double pageMiB = double(sysconf(_SC_PAGESIZE)) / (1 << 20);
    long long size = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &size, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * pageMiB;
}
