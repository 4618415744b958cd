#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/Bean.h"

/// Why a read of binary data failed.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads big-endian values from bytes that the caller keeps alive. A typed read that runs out of data uses up what
/// there is and throws a `DataError`.
class DataInputStream {
public:
    explicit DataInputStream(std::string_view bytes) : stream(bytes) {}

    int Available() const;
    std::int64_t Position() const { return static_cast<std::int64_t>(position); }
    /// Stops at both ends of the data.
    void Seek(std::int64_t to);
    /// How many bytes there were to skip.
    std::int64_t Skip(std::int64_t count);
    /// Like `Skip`, but answers `count` even when the data ends first.
    int SkipBytes(int count);
    void Mark() { marked = position; }
    /// Back to the mark; to the start when there is none.
    void Reset() { position = marked; }
    /// Any read after this fails.
    void Close() { stream.reset(); }

    /// One byte, or -1 at the end.
    int Read();
    /// As much of `buffer` as there is data for; answers how much that was.
    int Read(std::span<char> buffer);
    int Read(std::span<char> buffer, int offset, int length);
    /// Fetches the bytes of one number, at most 8. Answers `count`; 0 when that is below 1 or the data ends first.
    int ReadToBuff(int count);
    void ReadFully(std::span<char> buffer);
    void ReadFully(std::span<char> buffer, int offset, int length);
    /// Up to a line feed, each byte as one character; nothing at the end.
    std::optional<std::string> ReadLine();

    bool ReadBoolean();
    std::int8_t ReadByte();
    std::uint8_t ReadUnsignedByte();
    std::int16_t ReadShort();
    std::uint16_t ReadUnsignedShort();
    char16_t ReadChar();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    /// A 16-bit length and that many bytes of UTF-8.
    std::string ReadUTF();
    /// Each invalid sequence becomes U+FFFD.
    std::string DecodeUTF(int utfSize);

    // A 16-bit count and that many elements.
    std::vector<int> ReadListInt();
    std::vector<float> ReadListFloat();
    std::vector<std::int64_t> ReadListLong();
    std::vector<bool> ReadListBool();
    std::vector<std::string> ReadListString();

    PropValue ReadPropValue();

    /// Decodes modified UTF-8, which has no sequence longer than three bytes; a `DataError` when it is malformed.
    static std::u16string ConvertUTF8WithBuf(std::string_view buf);

private:
    std::string_view Rest() const;
    std::string_view Take(int count);
    template <class Unsigned>
    Unsigned ReadBits();
    template <class Element>
    std::vector<Element> ReadList(Element (DataInputStream::*readElement)());

    std::optional<std::string_view> stream;
    std::array<char, 8> buff{};
    std::size_t position = 0;
    std::size_t marked = 0;
};
