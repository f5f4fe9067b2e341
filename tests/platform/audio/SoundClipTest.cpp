#include "platform/audio/SoundClip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/audio/AudioRig.h"
#include "platform/audio/ClipStream.h"
#include "platform/audio/SoundSource.h"

namespace {
void Put(std::vector<std::uint8_t>& out, const void* p, std::size_t n) {
    auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) { Put(out, &v, 4); }
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) { Put(out, &v, 2); }

// A WAV file around raw sample bytes; `claimed` overrides the data chunk's size.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                              std::vector<std::uint8_t> data, std::uint32_t claimed = 0) {
    std::vector<std::uint8_t> out;
    Put(out, "RIFF", 4);
    Put32(out, std::uint32_t(36 + data.size()));
    Put(out, "WAVE", 4);
    Put(out, "LIST", 4);  // a chunk to skip, of odd size, padded
    Put32(out, 3);
    Put(out, "abc\0", 4);
    Put(out, "fmt ", 4);
    Put32(out, 16);
    Put16(out, format);
    Put16(out, channels);
    Put32(out, 8000);
    Put32(out, 8000u * channels * bits / 8);
    Put16(out, std::uint16_t(channels * bits / 8));
    Put16(out, bits);
    Put(out, "data", 4);
    Put32(out, claimed ? claimed : std::uint32_t(data.size()));
    Put(out, data.data(), data.size());
    return out;
}

template <class T>
std::vector<std::uint8_t> Bytes(std::initializer_list<T> values) {
    std::vector<std::uint8_t> out;
    for (T v : values) Put(out, &v, sizeof v);
    return out;
}

struct QuietLog {
    QuietLog() { Log::SetQuiet(true); }
    ~QuietLog() { Log::SetQuiet(false); }
};
}  // namespace

TEST(SoundClip, ReadsEveryWavSampleFormat) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        int channels;
        std::vector<std::int16_t> samples;
    };
    const std::vector<Case> cases = {
        {"16-bit mono",
         Wav(1, 1, 16, Bytes<std::int16_t>({0, 1000, -32768, 32767})),
         1,
         {0, 1000, -32768, 32767}},
        {"8-bit stereo",
         Wav(1, 2, 8, Bytes<std::uint8_t>({128, 255, 0, 192})),
         2,
         {0, 127 << 8, -32768, 64 << 8}},
        {"24-bit mono", Wav(1, 1, 24, {0x00, 0x10, 0x00, 0xff, 0xff, 0xff}), 1, {16, -1}},
        {"float mono", Wav(3, 1, 32, Bytes<float>({0.5f, -1.0f, 2.0f})), 1, {16384, -32767, 32767}},
        {"odd byte dropped", Wav(1, 1, 16, {0x10, 0x00, 0x20}), 1, {16}},
    };
    for (const Case& c : cases) {
        auto clip = SoundClip::FromBytes(c.file, c.what, ClipLoading::Decoded);
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->Channels(), c.channels) << c.what;
        EXPECT_EQ(clip->SampleRate(), 8000) << c.what;
        EXPECT_EQ(std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end()), c.samples)
            << c.what;
        EXPECT_FLOAT_EQ(clip->Length(), float(c.samples.size() / c.channels) / 8000) << c.what;
    }
}

TEST(SoundClip, RefusesDamagedFilesWithoutReadingPastThem) {
    QuietLog quiet;
    auto good = Wav(1, 1, 16, Bytes<std::int16_t>({1, 2, 3, 4}));
    auto shortFmt = good;
    shortFmt[24] = 8;  // the format chunk claims fewer bytes than a format needs
    auto hugeChunk = good;
    hugeChunk[16] = 0xff, hugeChunk[17] = 0xff, hugeChunk[18] = 0xff, hugeChunk[19] = 0x7f;  // the LIST chunk
    std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'R', 'I', 'F', 'F'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 40),  // cut inside the format chunk
        shortFmt,
        hugeChunk,
        Wav(1, 0, 16, {}),                 // no channels
        Wav(1, 6, 16, {}),                 // surround
        Wav(2, 1, 4, {1, 2}),              // a compressed format
        Wav(3, 1, 64, {}),                 // doubles
        {'O', 'g', 'g', 'S', 0, 0, 0, 0},  // an OGG page header and nothing after
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(SoundClip::FromBytes(bad[i], "bad", ClipLoading::Decoded)) << "case " << i;
        EXPECT_FALSE(SoundClip::FromBytes(bad[i], "bad", ClipLoading::Streamed)) << "case " << i;
    }
    // A data chunk that claims more than the file holds plays what is there.
    auto cut =
        SoundClip::FromBytes(Wav(1, 1, 16, Bytes<std::int16_t>({5, 6}), 4000), "cut", ClipLoading::Decoded);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Frames(), 2);
}

class OggClip : public ::testing::Test {
protected:
    // An OGG made by the same encoder as the game's bake: 440 Hz for 0.6 s.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("quiverdale-ogg-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "tone.ogg").string();
        std::string command = "sox -q -n -r 44100 -c 1 '" + path + "' synth 0.6 sine 440 vol 0.5 2>/dev/null";
        if (std::system(command.c_str()) != 0) GTEST_SKIP() << "sox is not installed";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(OggClip, DecodedAndStreamedAgreeOnTheLength) {
    auto decoded = SoundClip::FromFile(path, ClipLoading::Decoded);
    auto streamed = SoundClip::FromFile(path, ClipLoading::Streamed);
    ASSERT_TRUE(decoded && streamed);
    EXPECT_FALSE(decoded->IsStreamed());
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_TRUE(streamed->Samples().empty());
    EXPECT_NEAR(decoded->Length(), 0.6f, 0.001f);
    EXPECT_EQ(streamed->Frames(), decoded->Frames());
    EXPECT_EQ(std::int64_t(decoded->DecodeSamples().size()), decoded->Frames());
}

// A clip's shape is read from its pages, which must tell what the decoder finds: mono and stereo,
// short and longer than the decoder's look back from the end; a stream cut before its last page, or
// with a broken first header, is left to the decoder.
TEST_F(OggClip, PagesTellWhatTheDecoderFinds) {
    std::string stereo = (dir / "stereo.ogg").string();
    std::string command = "sox -q -n -r 22050 -c 2 '" + stereo + "' synth 4.3 sine 300 vol 0.5 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const std::string& file : {path, stereo}) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        ClipStream decoder(bytes.data(), bytes.size());
        ASSERT_TRUE(decoder.IsOpen()) << file;
        auto peeked = ClipStream::Peek(bytes);
        ASSERT_TRUE(peeked) << file;
        EXPECT_EQ(peeked->channels, decoder.Channels()) << file;
        EXPECT_EQ(peeked->sampleRate, decoder.SampleRate()) << file;
        EXPECT_EQ(peeked->frames, decoder.Frames()) << file;

        auto cut = bytes;
        cut.resize(cut.size() - 10);
        EXPECT_FALSE(ClipStream::Peek(cut)) << file;
        auto broken = bytes;
        broken[28 + broken[26]] = 'X';  // "vorbis" misspelt in the first header
        EXPECT_FALSE(ClipStream::Peek(broken)) << file;
        EXPECT_FALSE(SoundClip::FromBytes(broken, "broken", ClipLoading::Decoded)) << file;
    }
}

// Told by its length: shorter than the threshold it is kept encoded to be decoded whole, at or past it
// it streams from the file and holds nothing of it.
TEST_F(OggClip, StreamsWhenLongEnough) {
    std::size_t encodedBefore = SoundClip::EncodedBytes();
    auto effect = SoundClip::FromFile(path, 0.7f);
    auto music = SoundClip::FromFile(path, 0.5f);
    ASSERT_TRUE(effect && music);
    EXPECT_FALSE(effect->IsStreamed());
    EXPECT_TRUE(music->IsStreamed());
    EXPECT_EQ(SoundClip::EncodedBytes(), encodedBefore + std::filesystem::file_size(path));
    EXPECT_EQ(music->Frames(), effect->Frames());
    EXPECT_EQ(std::int64_t(effect->DecodeSamples().size()), effect->Frames());
    EXPECT_TRUE(music->OpenStream() != nullptr);
    EXPECT_FALSE(SoundClip::FromFile((dir / "none.ogg").string(), 0.5f));
}

// An effect holds only its encoded file until it plays; the first play decodes it whole onto the
// device and sounds from its first frame, and so do the plays after it. A streamed clip read from a
// file holds none of it.
TEST_F(OggClip, EffectsAndMusicHoldNoSamplesUntilPlayed) {
    std::size_t decodedBefore = SoundClip::DecodedBytes(), encodedBefore = SoundClip::EncodedBytes();
    auto effect = SoundClip::FromFile(path, ClipLoading::Decoded);
    auto music = SoundClip::FromFile(path, ClipLoading::Streamed);
    ASSERT_TRUE(effect && music);
    EXPECT_EQ(SoundClip::DecodedBytes(), decodedBefore);
    EXPECT_EQ(SoundClip::EncodedBytes(), encodedBefore + std::filesystem::file_size(path));
    EXPECT_TRUE(effect->Samples().empty());

    AudioRig rig;
    SoundSource source(rig.engine);
    for (int play = 0; play < 2; ++play) {
        source.PlayOnce(effect);
        rig.Run(2.0f / 60);
        EXPECT_GT(rig.Rms(1.0f / 60), 0.15f) << "play " << play;
        rig.Run(0.15f);
        EXPECT_NEAR(rig.Frequency(0.1f), 440, 15) << "play " << play;
        rig.Run(0.6f);
        EXPECT_LT(rig.Rms(0.05f), 1e-4f) << "play " << play;
    }
    EXPECT_EQ(SoundClip::DecodedBytes(), decodedBefore);

    source.clip = music;
    source.Play();
    rig.Run(0.3f);
    EXPECT_GT(rig.Rms(0.1f), 0.15f);
    EXPECT_NEAR(rig.Frequency(0.1f), 440, 15);
}

TEST_F(OggClip, StreamsWithoutGapsAndStopsByTheClock) {
    AudioRig rig;
    SoundSource music(rig.engine);
    music.clip = SoundClip::FromFile(path, ClipLoading::Streamed);
    ASSERT_TRUE(music.clip);
    music.loop = true;  // round the 0.6 s clip several times, through many chunks
    music.Play();
    rig.Run(0.1f);
    for (int i = 0; i < 20; ++i) {
        rig.Run(0.1f);
        EXPECT_GT(rig.Rms(0.02f), 0.15f) << "a gap near " << 0.2f + 0.1f * i << " s";
        EXPECT_NEAR(rig.Frequency(0.1f), 440, 15);
    }

    music.loop = false;
    music.SetTime(0.3f);
    rig.Run(0.25f);
    EXPECT_TRUE(music.IsPlaying());
    rig.Run(0.1f);
    EXPECT_FALSE(music.IsPlaying());
    rig.Run(0.1f);
    EXPECT_LT(rig.Rms(0.05f), 1e-4f);
}
