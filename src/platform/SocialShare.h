#pragma once
// Sharing a picture with a text. Nothing goes to a network: the picture (PNG) and its text are written
// into the "outbox" folder of the user's data folder, named by time and app, and a notice on screen
// says where they went.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Enum.h"
#include "platform/PixelImage.h"
#include "platform/Type.h"

ENUM(ShareApp, Twitter, Facebook, Instagram, WhatsApp)

struct SocialShare {
    static void Describe(Type<SocialShare>& type);

    /// Writes "<stamp>-<app>.png" and "<stamp>-<app>.txt"; `rgba` is width x height pixels, top row
    /// first. Returns the picture's path, or empty (with nothing left behind) when it could not be
    /// written or the picture does not match its size.
    static std::string Share(ShareApp app, std::string_view text, int width, int height,
                             const std::vector<uint8_t>& rgba);
    /// The same for a picture in memory (a capture or a texture read back): RGB or RGBA.
    static std::string Share(ShareApp app, std::string_view text, const PixelImage& picture);
    static std::string OutboxFolder();

    /// The last picture that reached the outbox and its size as read back from the file ("1280x720"):
    /// a share counts only once its PNG decodes whole at the picture's size.
    static inline std::string lastShared;
    static inline std::string lastSharedSize;

    /// What the screen says about the last share, and for how long still (seconds of real time).
    static inline std::string notice;
    static inline float noticeSeconds = 0;
    static constexpr float NoticeLength = 3;
};
