/*
 * Encodes two channels with libsndfile, then reads the finished file back, gives every page a
 * fixed serial number and a matching checksum, and writes it again. The encoder's handle has to be
 * closed before the file is read, which holds because encode owns it and returns first.
 */
#include "sounds/Ogg.h"

#include "common/Files.h"

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>

namespace contentgen::sounds {
namespace {

constexpr double kQuality = 0.5;
constexpr uint32_t kStreamSerial = 1;

// Where the fields of an Ogg page's header lie.
constexpr size_t kSerialField = 14;
constexpr size_t kChecksumField = 22;
constexpr size_t kSegmentCountField = 26;

void encode(const Path& file, const Signal& left, const Signal& right)
{
    SF_INFO format{};
    format.samplerate = kSampleRate;
    format.channels = 2;
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // Closing writes out the last pages. The deleter does so on return and when a write throws,
    // but is not called for a null handle.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> ogg(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    if (!ogg)
        throw ContentError(file, sf_strerror(nullptr));
    double quality = kQuality;
    // The quality only takes effect if it is set before the first samples are written.
    sf_command(ogg.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    constexpr size_t kFramesAtOnce = 4096;
    for (size_t start = 0; start < left.size(); start += kFramesAtOnce) {
        Signal frames;
        for (size_t i = start; i < std::min(left.size(), start + kFramesAtOnce); ++i)
            frames.insert(frames.end(), {left[i], right[i]});
        // This call counts single samples, not frames, so a full block of 4096 frames is 8192
        // items.
        if (sf_write_float(ogg.get(), frames.data(), std::ssize(frames)) != std::ssize(frames))
            throw ContentError(file, sf_strerror(ogg.get()));
    }
}

// Ogg's CRC takes the highest bit first, starts at zero and has no final inversion, so the common
// zlib CRC-32 gives other results.
uint32_t checksumOf(std::span<const char> page)
{
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<uint32_t>(static_cast<uint8_t>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum << 1) ^ (sum >> 31 ? kPolynomial : 0);
    }
    return sum;
}

void setField(std::span<char> page, size_t field, uint32_t value)
{
    // Ogg stores numbers with the lowest byte first, whatever the machine's own order: 1 becomes
    // the bytes 1, 0, 0, 0.
    for (size_t byte = 0; byte < sizeof value; ++byte)
        page[field + byte] = static_cast<char>(value >> (8 * byte));
}

/// The encoder gives every stream a random serial number, which each page repeats under its checksum.
void fixSerial(std::string& stream)
{
    for (size_t start = 0; start < stream.size();) {
        const auto byteAt = [&](size_t offset) { return static_cast<uint8_t>(stream.at(start + offset)); };
        const size_t segments = byteAt(kSegmentCountField);
        // A page is its 27-byte header, a table with one length byte per segment, and the
        // segments. Two segments of 255 and 10 bytes make 27 + 2 + 265 = 294.
        size_t size = kSegmentCountField + 1 + segments;
        for (size_t segment = 1; segment <= segments; ++segment)
            size += byteAt(kSegmentCountField + segment);

        const std::span page(stream.data() + start, std::min(size, stream.size() - start));
        setField(page, kSerialField, kStreamSerial);
        // The checksum covers the whole page, with its own field counted as zero, so the serial
        // must be in place and this field cleared before the sum is taken.
        setField(page, kChecksumField, 0);
        setField(page, kChecksumField, checksumOf(page));
        start += size;
    }
}

} // namespace

void writeOgg(const Path& file, const Signal& left, const Signal& right)
{
    makeWayFor(file);
    encode(file, left, right);
    std::string stream = readFile(file);
    fixSerial(stream);
    writeFile(file, stream);
}

} // namespace contentgen::sounds
