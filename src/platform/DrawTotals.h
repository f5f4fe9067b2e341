#pragma once
#include <string>
#include <utility>
#include <vector>

// What drawing has cost since the last Reset, summed over every draw queue, the screen pass and the
// window: the draw calls handed to GL and, when asked for, the CPU time this thread spent inside the
// GL driver's calls (uploads, draws, clears, presenting and waiting for the picture). A frame
// benchmark reads them once a frame to tell our own work from the driver's.
struct DrawTotals {
    static inline long long drawCalls = 0;
    /// Texture uploads, whole or in part, and shader programs built: a frame that makes either does
    /// work that a steady frame does not.
    static inline long long textureUploads = 0;
    static inline long long programsBuilt = 0;
    /// Off by default, and then nothing is measured or spent.
    static inline bool timeDriver = false;
    /// CPU seconds of this thread inside the driver's calls, while timeDriver is on.
    static inline double driverSeconds = 0;
    /// Off by default. When on, the pixels that drawn shapes cover (their triangles on screen,
    /// overlaps counted each time) are summed into fillPixels, and when fillBy is set too, each
    /// renderer's and canvas item's share is added to it under its object's path. It costs time: a
    /// benchmark measures it in a run of its own.
    static inline bool measureFill = false;
    static inline double fillPixels = 0;
    static inline std::vector<std::pair<std::string, double>>* fillBy = nullptr;
    static void Reset() {
        drawCalls = 0;
        textureUploads = 0;
        programsBuilt = 0;
        driverSeconds = 0;
        fillPixels = 0;
    }
};
