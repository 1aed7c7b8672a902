/*
 * Derives a test device id in three steps: the device's identifier is reduced to ASCII bytes,
 * hashed with a local MD5 class, and written as 32 hex digits. The hash pads the message to whole
 * 64-byte blocks and folds each block into four running 32-bit words. All its arithmetic is
 * unsigned and wraps at 32 bits, which the algorithm relies on.
 */
#include "backend/AdDeviceUtility.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/phone/DeviceIdentity.h"

namespace {

// MD5 as RFC 1321 gives it: 64-byte blocks, four rounds of sixteen steps.
class Md5 {
  public:
    // Pads with 0x80, zeros up to 56 bytes past a block boundary, then the length in bits as 8
    // bytes, low byte first. A 3-byte message gets 0x80, 52 zeros and the length 24, making one
    // block; a 56-byte message no longer has room for the length and grows to two blocks. The
    // state is not reset here, so each message needs a fresh Md5 object.
    std::array<std::uint8_t, 16> digest(const std::vector<std::uint8_t>& message) {
        std::vector<std::uint8_t> padded = message;
        std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
        padded.push_back(0x80);
        while (padded.size() % 64 != 56)
            padded.push_back(0);
        for (int i = 0; i < 8; ++i)
            padded.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        for (std::size_t offset = 0; offset < padded.size(); offset += 64)
            block(&padded[offset]);
        std::array<std::uint8_t, 16> out{};
        // The words are written low byte first, whatever the byte order of the machine.
        for (int word = 0; word < 4; ++word)
            for (int i = 0; i < 4; ++i)
                out[word * 4 + i] = static_cast<std::uint8_t>(state_[word] >> (8 * i));
        return out;
    }

  private:
    // The shift must lie between 1 and 31, since shifting a 32-bit value by 32 is undefined; the
    // table in block() holds 4 to 23.
    static std::uint32_t rotate(std::uint32_t value, int shift) {
        return (value << shift) | (value >> (32 - shift));
    }

    void block(const std::uint8_t* data) {
        static constexpr int kShifts[64] = {
            7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
        // Entry i is the whole part of |sin(i + 1)| times 2^32, with the angle in radians. The
        // table is built on the first call and then shared.
        static const std::array<std::uint32_t, 64> kSines = [] {
            std::array<std::uint32_t, 64> table{};
            for (int i = 0; i < 64; ++i)
                table[i] = static_cast<std::uint32_t>(std::fabs(std::sin(i + 1.0)) * 4294967296.0);
            return table;
        }();
        std::uint32_t words[16];
        // Words are read low byte first. The top byte is made unsigned before its shift, because
        // 0x80 or more shifted by 24 would not fit a signed int.
        for (int i = 0; i < 16; ++i)
            words[i] = data[i * 4] | (data[i * 4 + 1] << 8) | (data[i * 4 + 2] << 16) |
                       (static_cast<std::uint32_t>(data[i * 4 + 3]) << 24);
        std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
        for (int i = 0; i < 64; ++i) {
            // f mixes three of the words and g picks the message word, each round walking the 16
            // words in its own order: step 16 takes word 1 (81 % 16), step 32 word 5 (101 % 16)
            // and step 48 word 0 (336 % 16).
            std::uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // The old d is kept aside because the next lines overwrite d, c and b in turn, and it
            // must become the new a.
            std::uint32_t next = d;
            d = c;
            c = b;
            b = b + rotate(a + f + kSines[i] + words[g], kShifts[i]);
            a = next;
        }
        // The block's result is added to the earlier state rather than replacing it, so each block
        // depends on those before it.
        state_[0] += a;
        state_[1] += b;
        state_[2] += c;
        state_[3] += d;
    }

    std::uint32_t state_[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

}  // namespace

std::string AdDeviceUtility::GetTestDeviceId() {
    return CalculateMD5Hash(GetASCIIBytes(GetAndroidId()));
}

std::string AdDeviceUtility::GetAndroidId() {
    return DeviceIdentity::uniqueIdentifier();
}

std::vector<std::uint8_t> AdDeviceUtility::GetASCIIBytes(const std::string& str) {
    std::vector<std::uint8_t> bytes;
    for (char raw : str) {
        auto byte = static_cast<std::uint8_t>(raw);
        // A UTF-8 character beyond ASCII becomes one '?': its trailing bytes are skipped.
        if (byte < 0x80)
            bytes.push_back(byte);
        else if ((byte & 0xC0) != 0x80)
            bytes.push_back('?');
    }
    return bytes;
}

// Hashes the text's bytes as they are, without the '?' replacement of GetASCIIBytes().
std::string AdDeviceUtility::CalculateMD5Hash(const std::string& input) {
    return CalculateMD5Hash(std::vector<std::uint8_t>(input.begin(), input.end()));
}

std::string AdDeviceUtility::CalculateMD5Hash(const std::vector<std::uint8_t>& bytes) {
    std::string hex;
    // Two digits with a leading zero: the byte 10 gives "0A", which keeps the text at 32
    // characters.
    for (std::uint8_t byte : Md5().digest(bytes))
        hex += fmt::format("{:02X}", byte);
    return hex;
}
