/*
 * Reads big-endian numbers, length-prefixed strings and lists from a block of bytes, moving one
 * shared position forward. Numbers pass through ReadBits and the small buffer buff, strings
 * through Take, and both reach the data through Rest, which throws when there is no stream. Typed
 * reads throw DataError when the data runs out, whereas Read and Skip report how much they got.
 * The order of calls must match the order in which the fields were written.
 */
#include "data/tables/DataInputStream.h"

#include <algorithm>
#include <bit>

#include "data/tables/Utf8.h"
#include "engine/core/Math.h"

namespace {

std::span<char> RangeOf(std::span<char> buffer, int offset, int length) {
    // Subtracting the offset avoids a sum of two ints that could overflow. In a buffer of 8,
    // offset 6 leaves room for 2, so a length of 3 throws.
    if (offset < 0 || length < 0 || length > std::ssize(buffer) - offset) throw DataError("index out of range");
    return buffer.subspan(offset, length);
}

}  // namespace

std::string_view DataInputStream::Rest() const {
    if (!stream) throw DataError("Stream is null");
    return stream->substr(position);
}

std::string_view DataInputStream::Take(int count) {
    if (count < 0) throw DataError("index out of range");
    // An empty string needs no bytes, so it succeeds even at the end or without a stream.
    if (count == 0) return {};
    const std::string_view taken = Rest().substr(0, count);
    // The position moves before the check, so a read that fails for want of data still uses up
    // what was left.
    position += taken.size();
    if (std::ssize(taken) < count) throw DataError("end of data");
    return taken;
}

int DataInputStream::Available() const { return static_cast<int>(Rest().size()); }

// Position plus what is left is the end of the data: in 10 bytes, 50 lands on 10 and -1 on 0.
void DataInputStream::Seek(std::int64_t to) { position = engine::Clamp<std::int64_t>(to, 0, Position() + Available()); }

std::int64_t DataInputStream::Skip(std::int64_t count) {
    const auto skipped = engine::Clamp<std::int64_t>(count, 0, Available());
    position += skipped;
    return skipped;
}

int DataInputStream::SkipBytes(int count) {
    Skip(count);
    // Answers the count asked for, not the distance moved: 10 asked with 4 left moves 4 and
    // returns 10. Skip tells the real distance.
    return std::max(count, 0);
}

// The end is tested first because ReadUnsignedByte throws there, while this read answers -1.
int DataInputStream::Read() { return Available() > 0 ? ReadUnsignedByte() : -1; }

int DataInputStream::Read(std::span<char> buffer) {
    const std::size_t count = Rest().copy(buffer.data(), buffer.size());
    position += count;
    return static_cast<int>(count);
}

int DataInputStream::Read(std::span<char> buffer, int offset, int length) {
    return Read(RangeOf(buffer, offset, length));
}

// All or nothing for the caller: a short read answers 0, although the position has moved past the
// bytes it found.
int DataInputStream::ReadToBuff(int count) { return count > 0 && Read(buff, 0, count) == count ? count : 0; }

void DataInputStream::ReadFully(std::span<char> buffer) { ReadFully(buffer, 0, static_cast<int>(buffer.size())); }

void DataInputStream::ReadFully(std::span<char> buffer, int offset, int length) {
    if (length < 0) throw DataError("index out of range");
    // A length of 0 returns before the stream and the buffer are looked at, so neither has to
    // exist.
    if (length == 0) return;
    if (!stream) throw DataError("Stream is null");
    if (!buffer.data()) throw DataError("buffer is null");
    if (Read(buffer, offset, length) < length) throw DataError("end of data");
}

std::optional<std::string> DataInputStream::ReadLine() {
    // No value means the end of the data; an empty string means an empty line. The newline is
    // consumed but not returned, and a carriage return before it stays in the line.
    if (Available() == 0) return {};
    std::string line;
    for (int byte = Read(); byte != -1 && byte != '\n'; byte = Read()) line += Utf8::FromLatin1(byte);
    return line;
}

template <class Unsigned>
Unsigned DataInputStream::ReadBits() {
    Unsigned bits = 0;
    if (ReadToBuff(sizeof bits) == 0) throw DataError("end of data");
    // The first byte ends up highest: 01 02 gives 0x0102, or 258. Unsigned types keep the shifts
    // clear of the sign, and the callers cast the finished bits.
    for (const unsigned char byte : std::span(buff).first(sizeof bits)) bits = static_cast<Unsigned>(bits << 8 | byte);
    return bits;
}

bool DataInputStream::ReadBoolean() { return ReadUnsignedByte() != 0; }
std::int8_t DataInputStream::ReadByte() { return static_cast<std::int8_t>(ReadUnsignedByte()); }
std::uint8_t DataInputStream::ReadUnsignedByte() { return ReadBits<std::uint8_t>(); }
std::int16_t DataInputStream::ReadShort() { return static_cast<std::int16_t>(ReadUnsignedShort()); }
std::uint16_t DataInputStream::ReadUnsignedShort() { return ReadBits<std::uint16_t>(); }
char16_t DataInputStream::ReadChar() { return ReadUnsignedShort(); }
std::int32_t DataInputStream::ReadInt() { return static_cast<std::int32_t>(ReadBits<std::uint32_t>()); }
std::int64_t DataInputStream::ReadLong() { return static_cast<std::int64_t>(ReadBits<std::uint64_t>()); }
float DataInputStream::ReadFloat() { return std::bit_cast<float>(ReadInt()); }
double DataInputStream::ReadDouble() { return std::bit_cast<double>(ReadLong()); }
// The prefix counts bytes, not characters, so a string takes at most 65535 of them.
std::string DataInputStream::ReadUTF() { return DecodeUTF(ReadUnsignedShort()); }
std::string DataInputStream::DecodeUTF(int utfSize) { return Utf8::Repaired(Take(utfSize)); }

template <class Element>
std::vector<Element> DataInputStream::ReadList(Element (DataInputStream::*readElement)()) {
    // Nothing is reserved: the list grows only as far as the data bears the count out.
    std::vector<Element> list;
    // The count has 16 bits and no sign. If it promises more than the data holds, the element read
    // throws and the partial list is dropped.
    for (int left = ReadUnsignedShort(); left > 0; --left) list.push_back((this->*readElement)());
    return list;
}

std::vector<int> DataInputStream::ReadListInt() { return ReadList(&DataInputStream::ReadInt); }
std::vector<float> DataInputStream::ReadListFloat() { return ReadList(&DataInputStream::ReadFloat); }
std::vector<std::int64_t> DataInputStream::ReadListLong() { return ReadList(&DataInputStream::ReadLong); }
std::vector<bool> DataInputStream::ReadListBool() { return ReadList(&DataInputStream::ReadBoolean); }
std::vector<std::string> DataInputStream::ReadListString() { return ReadList(&DataInputStream::ReadUTF); }

// Braces evaluate their elements from left to right, so the three lists are read in the order of
// PropValue's fields. Function arguments would not promise that.
PropValue DataInputStream::ReadPropValue() { return {ReadListInt(), ReadListString(), ReadListString()}; }

// Decodes sequences of one to three bytes, each into one UTF-16 unit: C3 A9 gives 0xE9 and E2 82
// AC gives 0x20AC. A lead byte of a four-byte sequence, or a continuation byte without a lead,
// throws.
std::u16string DataInputStream::ConvertUTF8WithBuf(std::string_view buf) {
    DataInputStream bytes(buf);
    const auto tail = [&bytes](const char* failure) {
        const int byte = bytes.Read();
        if (!Utf8::IsContinuation(byte)) throw DataError(failure);
        return byte & 0x3F;
    };

    std::u16string text;
    for (int lead = bytes.Read(); lead != -1; lead = bytes.Read()) {
        int unit = lead;
        if ((lead & 0xE0) == 0xC0) {
            unit = (lead & 0x1F) << 6 | tail("K0062");
        } else if ((lead & 0xF0) == 0xE0) {
            if (bytes.Available() < 2) throw DataError("K0063");
            unit = (lead & 0x0F) << 12 | tail("K0064") << 6;
            // Kept as a statement of its own: the operands of | may be evaluated in either order,
            // which could swap the second and third bytes.
            unit |= tail("K0064");
        } else if (lead >= 0x80) {
            throw DataError("K0065");
        }
        text += static_cast<char16_t>(unit);
    }
    return text;
}
