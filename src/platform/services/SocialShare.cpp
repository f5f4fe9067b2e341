/*
 * Saves a shared picture as a PNG in an outbox under the save folder, with its words in a text
 * file beside it. The overload for a PixelImage brings the pixels to four channels and hands them
 * to the other, which checks, writes and cleans up. Success and refusal both set `notice` and
 * `noticeSeconds`, which the on-screen notice reads; only success changes `lastShared` and
 * `lastSharedSize`. The result is the PNG's path, or empty when nothing was shared.
 */
#include "platform/SocialShare.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/SaveStore.h"

void SocialShare::Describe(Type<SocialShare>& type) {
    type.FIELD(notice).FIELD(noticeSeconds).FIELD(lastShared).FIELD(lastSharedSize);
}

std::string SocialShare::OutboxFolder() {
    return (std::filesystem::path(SaveStore::Folder()) / "outbox").string();
}

std::string SocialShare::Share(ShareApp app, std::string_view text, int width, int height,
                               const std::vector<uint8_t>& rgba) {
    namespace fs = std::filesystem;
    const std::string appName(EnumName(app));
    // The signs are tested first, since a negative width would turn huge in the cast. The product
    // is then taken in size_t, so it is not limited to the range of int. A 2x2 picture must bring
    // 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Warning("share to {}: the picture is not {}x{}", appName, width, height);
        notice = fmt::format("Could not share to {}", appName);
        noticeSeconds = NoticeLength;
        return {};
    }
    std::error_code ec;
    const fs::path folder = OutboxFolder();
    fs::create_directories(folder, ec);

    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    // Two shares in one second get their own names.
    fs::path base;
    // A base name is free only when neither of its files exists, so picture and words keep the
    // same name. The second share to one app within a second ends in -1, the third in -2.
    for (int n = 0;; ++n) {
        base = folder /
               (n == 0 ? fmt::format("{}-{}", stamp, appName) : fmt::format("{}-{}-{}", stamp, appName, n));
        if (!fs::exists(base.string() + ".png") && !fs::exists(base.string() + ".txt")) break;
    }
    const std::string png = base.string() + ".png", txt = base.string() + ".txt";
    PixelImage picture(width, height, 4);
    picture.pixels = rgba;
    bool ok = picture.SavePng(png);
    // A full disk can leave a truncated file behind a successful write: read it back before the
    // share is reported as done.
    std::string readBack;
    if (ok) {
        try {
            // A file that cannot be read throws; the catch turns that into a plain failure, so it
            // reaches the same clean-up as a failed save.
            const PixelImage written = PixelImage::LoadPng(png);
            ok = written.width == width && written.height == height;
            readBack = fmt::format("{}x{}", written.width, written.height);
        } catch (const std::exception& e) {
            Log::Warning("share to {}: {}", appName, e.what());
            ok = false;
        }
    }
    if (ok) {
        std::ofstream out(txt, std::ios::binary | std::ios::trunc);
        out << text << '\n';
        // Words still in the buffer have not met the disk yet, so the stream's state tells of a
        // failed write only after the flush.
        out.flush();
        ok = static_cast<bool>(out);
    }
    if (!ok) {
        // Both go, so a failed share leaves no picture without its words. Removing a file that was
        // never made is no error.
        fs::remove(png, ec);
        fs::remove(txt, ec);
        Log::Warning("share to {}: cannot write into {}", appName, folder.string());
        notice = fmt::format("Could not share to {}", appName);
        noticeSeconds = NoticeLength;
        return {};
    }
    lastShared = png;
    lastSharedSize = readBack;
    Log::Info("shared to {}: {}", appName, png);
    notice = fmt::format("Saved for {} in the outbox", appName);
    noticeSeconds = NoticeLength;
    return png;
}

std::string SocialShare::Share(ShareApp app, std::string_view text, const PixelImage& picture) {
    if (picture.channels == 4) return Share(app, text, picture.width, picture.height, picture.pixels);
    if (picture.channels != 3 || picture.pixels.size() != size_t(picture.width) * picture.height * 3)
        return Share(app, text, 0, 0, {});  // refused, with its notice
    // Three bytes a pixel become four, with full alpha: pixel 2 is read from bytes 6 to 8 and
    // written to bytes 8 to 11.
    std::vector<uint8_t> rgba(size_t(picture.width) * picture.height * 4);
    for (size_t i = 0, n = size_t(picture.width) * picture.height; i < n; ++i) {
        rgba[i * 4 + 0] = picture.pixels[i * 3 + 0];
        rgba[i * 4 + 1] = picture.pixels[i * 3 + 1];
        rgba[i * 4 + 2] = picture.pixels[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    return Share(app, text, picture.width, picture.height, rgba);
}
