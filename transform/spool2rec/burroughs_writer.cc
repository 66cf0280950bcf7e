// The Burroughs record writer: one line, without its four control digits, as
// one record; and the control lines the print jobs carry.
//
//   "#QTLNZ" at text 0-5       the line is deleted
//   "#QTLN1" at text 0-5       text 50-53 is the institution number
//   "*ZC*"   at text 100-103   the line is deleted (text of 124 bytes or more)
//   "DJRP"   at text 0-3       the institution number goes into text 5-8
//
// The line stands in the parser's buffer: digits at bytes 3-6, text from
// byte 7, position just after the last data byte. The record is assembled
// in that buffer and written in one block.
#include <cstdint>
#include <cstring>

#include "prst/messages.h"
#include "prst/stream.h"
#include "spool2rec.h"

namespace spool2rec {

namespace {

constexpr int kTextStart = kFirstDataByte + 4;  // the four digits come first
constexpr int kDjrpMinText = 9;                 // "DJRP", a byte, the number
constexpr int kDjrpNumberAt = 5;
constexpr int kQtln1NumberAt = 50;
constexpr int kZcAt = 100;
constexpr int kZcMinText = 124;

// A control string matches only when the text holds all of its bytes.
// Most lines fail on the first byte, which is looked at first.
template <int N>
bool TextHas(const char* text, int textLength, int at, const char (&s)[N]) {
  constexpr int n = N - 1;
  return textLength >= at + n && text[at] == s[0] &&
         std::memcmp(text + at + 1, s + 1, n - 1) == 0;
}

// Copies the four bytes of an institution number, up to a NUL; the rest of
// the four are filled with NUL.
void CopyNumber(char* to, const char* from) {
  int i = 0;
  for (; i < 4 && from[i] != '\0'; i++) to[i] = from[i];
  for (; i < 4; i++) to[i] = '\0';
}

}  // namespace

int OutputBurroughsBuffer(FilterContext* ctx, int position, char* buffer, int cc) {
  // Counts every line handed over, deleted ones too. Wraps rather than
  // overflows on endless jobs.
  ctx->lineCount = static_cast<int>(static_cast<unsigned>(ctx->lineCount) + 1u);
  char* line = buffer + kFirstDataByte;  // digits and text, for the log
  char* text = buffer + kTextStart;
  int textLength = position - kTextStart;

  if (TextHas(text, textLength, 0, "#QTLNZ")) {
    buffer[position] = '\0';
    prst::Report(prst::kMsgQtlnzDeleted, ctx->lineCount, line);
    return 0;
  }

  if (TextHas(text, textLength, 0, "#QTLN1")) {
    buffer[position] = '\0';
    // The number ends at the line's end: a line that stops short of it
    // leaves the number short, filled with NUL; one that stops before byte
    // 50 has none at all.
    if (textLength > kQtln1NumberAt) {
      CopyNumber(institutionNumber, text + kQtln1NumberAt);
    } else {
      std::memset(institutionNumber, 0, 4);
    }
    prst::Report(prst::kMsgQtln1Detected, ctx->lineCount, institutionNumber);
  }

  if (textLength >= kZcMinText && TextHas(text, textLength, kZcAt, "*ZC*")) {
    buffer[position] = '\0';
    prst::Report(prst::kMsgZcDeleted, ctx->lineCount);
    return 0;
  }

  if (TextHas(text, textLength, 0, "DJRP")) {
    if (textLength < kDjrpMinText) {
      std::memset(text + textLength, ' ', kDjrpMinText - textLength);
      textLength = kDjrpMinText;
      position = kTextStart + kDjrpMinText;
    }
    CopyNumber(text + kDjrpNumberAt, institutionNumber);
    buffer[position] = '\0';
    prst::Report(prst::kMsgDjrpAdjusted, ctx->lineCount, line);
  }

  int length = textLength + 1;
  if (length < 1) {
    prst::ReportText(prst::kMsgBufferTooSmall);
    return -1;
  }
  // Length and control byte go over the last three digits, right in front
  // of the text, and the record is written from there: the text stays put.
  char* record = text - kFirstDataByte;
  record[0] = static_cast<char>((length >> 8) & 0xFF);
  record[1] = static_cast<char>(length & 0xFF);
  record[2] = static_cast<char>(cc & 0xFF);
  ctx->output->Write(record, kFirstDataByte + textLength);
  return 0;
}

}  // namespace spool2rec
