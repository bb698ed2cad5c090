// Test input, put together without the code under test.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What the functions below return sits in a heap block of its exact size, so that an over-read shows.
struct Bytes : std::vector<uint8_t> {
  using vector::vector;
};

std::ostream& operator<<(std::ostream& stream, const Bytes& bytes);
inline void PrintTo(const Bytes& bytes, std::ostream* stream) { *stream << bytes; }

// Pairs of hexadecimal digits; spaces are skipped.
Bytes hex(std::string_view digits);
Bytes ascii(std::string_view text);
Bytes join(std::initializer_list<Bytes> parts);
Bytes repeat(const Bytes& part, size_t count);

// One DER element around the given contents.
Bytes element(uint8_t identifier, std::initializer_list<Bytes> contents);
Bytes indefinite(uint8_t identifier, std::initializer_list<Bytes> contents);
Bytes sequence(std::initializer_list<Bytes> contents);
Bytes setOf(std::initializer_list<Bytes> contents);
Bytes oid(std::initializer_list<uint32_t> arcs);

// A {length, data} record of any of the libraries over the bytes, which must outlive it.
template <typename Record>
Record viewOf(const Bytes& bytes) {
  return {static_cast<int>(bytes.size()), const_cast<uint8_t*>(bytes.data())};
}

template <typename Record>
Bytes bytesOf(const Record& record) {
  return {record.data, record.data + record.length};
}

using Arcs = std::vector<uint32_t>;

template <typename Record>
Arcs arcsOf(const Record& record) {
  return {record.arcs, record.arcs + record.count};
}
