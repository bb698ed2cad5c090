// Texts that are UTF-8 in the source and Shift-JIS (code page 932) in the library, whatever the compiler's locale.
#pragma once

#include <cstdint>

#include "asn1/values.h"

namespace shift_jis {

struct Character {
  char16_t unicode;
  uint16_t code;
};

// Only what the messages use. To add one: printf 字 | iconv -f UTF-8 -t CP932 | od -An -tx1
// clang-format off
inline constexpr Character kCharacters[] = {
    {u'。', 0x8142}, {u'ー', 0x815B}, {u'あ', 0x82A0}, {u'い', 0x82A2}, {u'か', 0x82A9}, {u'が', 0x82AA},
    {u'こ', 0x82B1}, {u'さ', 0x82B3}, {u'し', 0x82B5}, {u'す', 0x82B7}, {u'せ', 0x82B9}, {u'た', 0x82BD},
    {u'つ', 0x82C2}, {u'て', 0x82C4}, {u'で', 0x82C5}, {u'な', 0x82C8}, {u'に', 0x82C9}, {u'の', 0x82CC},
    {u'は', 0x82CD}, {u'ま', 0x82DC}, {u'り', 0x82E8}, {u'る', 0x82E9}, {u'れ', 0x82EA}, {u'ん', 0x82F1},
    {u'ア', 0x8341}, {u'イ', 0x8343}, {u'ェ', 0x8346}, {u'エ', 0x8347}, {u'オ', 0x8349}, {u'ク', 0x834E},
    {u'コ', 0x8352}, {u'ゴ', 0x8353}, {u'サ', 0x8354}, {u'シ', 0x8356}, {u'ジ', 0x8357}, {u'ス', 0x8358},
    {u'ズ', 0x8359}, {u'タ', 0x835E}, {u'ッ', 0x8362}, {u'デ', 0x8366}, {u'ト', 0x8367}, {u'ド', 0x8368},
    {u'ハ', 0x836E}, {u'バ', 0x836F}, {u'ブ', 0x8375}, {u'プ', 0x8376}, {u'ポ', 0x837C}, {u'ム', 0x8380},
    {u'メ', 0x8381}, {u'モ', 0x8382}, {u'ュ', 0x8385}, {u'ョ', 0x8387}, {u'リ', 0x838A}, {u'ル', 0x838B},
    {u'ン', 0x8393}, {u'以', 0x88C8}, {u'域', 0x88E6}, {u'一', 0x88EA}, {u'果', 0x89CA}, {u'解', 0x89F0},
    {u'外', 0x8A4F}, {u'格', 0x8A69}, {u'確', 0x8A6D}, {u'関', 0x8AD6}, {u'記', 0x8B4C}, {u'形', 0x8C60},
    {u'結', 0x8C8B}, {u'検', 0x8C9F}, {u'見', 0x8CA9}, {u'現', 0x8CBB}, {u'後', 0x8CE3}, {u'効', 0x8CF8},
    {u'構', 0x8D5C}, {u'行', 0x8D73}, {u'合', 0x8D87}, {u'載', 0x8DDA}, {u'在', 0x8DDD}, {u'指', 0x8E77},
    {u'式', 0x8EAE}, {u'失', 0x8EB8}, {u'者', 0x8ED2}, {u'署', 0x8F90}, {u'書', 0x8F91}, {u'省', 0x8FC8},
    {u'証', 0x8FD8}, {u'情', 0x8FEE}, {u'数', 0x9094}, {u'性', 0x90AB}, {u'正', 0x90B3}, {u'設', 0x90DD},
    {u'属', 0x91AE}, {u'存', 0x91B6}, {u'値', 0x926C}, {u'致', 0x9276}, {u'築', 0x927A}, {u'長', 0x92B7},
    {u'定', 0x92E8}, {u'納', 0x945B}, {u'敗', 0x9473}, {u'発', 0x94AD}, {u'必', 0x954B}, {u'不', 0x9573},
    {u'複', 0x95A1}, {u'保', 0x95DB}, {u'報', 0x95F1}, {u'放', 0x95FA}, {u'未', 0x96A2}, {u'名', 0x96BC},
    {u'明', 0x96BE}, {u'由', 0x9752}, {u'要', 0x9776}, {u'理', 0x979D}, {u'略', 0x97AA}, {u'領', 0x97CC},
};
// clang-format on

// Not constexpr, so a text that reaches it does not compile.
void characterIsNotInTheTable();

consteval uint16_t codeOf(int unicode) {
  for (const Character& character : kCharacters) {
    if (character.unicode == unicode) return character.code;
  }
  characterIsNotInTheTable();
  return 0;
}

inline constexpr char8_t kLastASCII = 0x7F;

// Kana and kanji take three octets: 1110xxxx 10xxxxxx 10xxxxxx (RFC 3629 section 3).
inline constexpr int kOctetsInUTF8 = 3;

consteval int unicodeAt(const char8_t* utf8) {
  constexpr int kFirstMark = 0xE0, kLaterMark = 0x80, kLaterBits = 6;
  int unicode = utf8[0] ^ kFirstMark;
  for (int i = 1; i < kOctetsInUTF8; ++i) unicode = unicode << kLaterBits | (utf8[i] ^ kLaterMark);
  return unicode;
}

}  // namespace shift_jis

// A text that does not fit with its NUL does not compile either.
struct ShiftJIS {
  static constexpr int kCapacity = 96;
  char octets[kCapacity]{};

  consteval ShiftJIS(const char8_t* utf8) {
    char* out = octets;
    while (*utf8) {
      if (*utf8 <= shift_jis::kLastASCII) {
        *out++ = static_cast<char>(*utf8++);
      } else {
        const uint16_t code = shift_jis::codeOf(shift_jis::unicodeAt(utf8));
        utf8 += shift_jis::kOctetsInUTF8;
        *out++ = static_cast<char>(code >> kBitsPerOctet);
        *out++ = static_cast<char>(code);
      }
    }
    *out = '\0';
  }
};
