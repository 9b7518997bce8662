/*
 * Checks conversions between wide strings, UTF-8 and system text, number parsing, printf-like
 * formatting and the text form of GUIDs. Each test compares literals and shares no state with the
 * others.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/Guid.h"
#include "base/Text.h"

namespace {

TEST(Text, Utf8SurvivesARoundTripAndMalformedBytesAreReplaced) {
  EXPECT_EQ(toUtf8(L"aé门😀"), "aé门😀");
  EXPECT_EQ(fromUtf8("aé门😀"), L"aé门😀");
  // Each malformed run gives one replacement character, however many bytes it has, and the x after
  // it survives.
  for (const char* malformed : {"\x80", "\xC0\x80", "\xE9\x97", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(fromUtf8(std::string(malformed) + "x"), L"\uFFFDx");
  }
}

TEST(Text, SystemTextKeepsEveryByteAndShowsStrayOnesAsReplacements) {
  for (const std::string bytes : {"caf\xE9", "caf\xE8", "\xC0\x80", "\xE9\x97\xE9\x97\xA8", "\xED\xA0\x80",
                                  "\xFF\xEF\xBF\xBD", "a\x80\x80"}) {
    EXPECT_EQ(toSystemText(fromSystemText(bytes)), bytes);
  }
  EXPECT_NE(fromSystemText("caf\xE9"), fromSystemText("caf\xE8"));
  EXPECT_EQ(fromSystemText("aé门😀\xEF\xBF\xBD"), L"aé门😀\uFFFD");
  EXPECT_EQ(toUtf8(fromSystemText("caf\xE9")), "caf\uFFFD");
  EXPECT_EQ(toSystemText(L"aé门"), "aé门");
}

TEST(Text, NumbersAreWholeAndFinite) {
  EXPECT_EQ(parseDouble(L" +1.5e2 "), 150);
  EXPECT_EQ(parseDouble(L"-.5"), -0.5);
  for (const wchar_t* text : {L"", L"1,5", L"1x", L"+-1", L"inf", L"nan", L"1e999"}) {
    EXPECT_FALSE(parseDouble(text));
  }
  EXPECT_EQ(parseInteger(L"-12"), -12);
  EXPECT_FALSE(parseInteger(L"99999999999999999999"));
}

TEST(Format, ConvertsLikePrintf) {
  EXPECT_EQ(formatText(L"%s%d: %f %.2E %.10g%%", L"门", -3, 2.5, 15e9, 0.1), L"门-3: 2.500000 1.50E+10 0.1%");
  EXPECT_EQ(formatText(L"[%-3s|%3d|%04d|%08X]", L"a", 7, -5, 0x80004003U), L"[a  |  7|-005|80004003]");
  // 1e300 has 301 digits before the point; the point and four decimals bring it to 306.
  EXPECT_EQ(formatText(L"%.4f", 1e300).size(), 306U);
}

TEST(Format, MismatchedArgumentsDoNoHarm) {
  // The %d takes the text "%s", which is not scanned again; specifiers without an argument stay as
  // written.
  EXPECT_EQ(formatText(L"%s %d %n %s %", 1, L"%s"), L"1 %s %n %s %");
}

TEST(Guid, HasTheBracedForm) {
  EXPECT_EQ(toText("{01D0A8E3-C792-0956-8E96-094315B95902}"_guid), L"{01D0A8E3-C792-0956-8E96-094315B95902}");
  EXPECT_NE(createGuid(), createGuid());
}

}  // namespace
