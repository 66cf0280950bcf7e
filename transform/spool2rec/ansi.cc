// ANSI carriage-control text: every line starts with a control character
// that asks for spacing or a skip before the line. A machine control byte
// acts after its record, so each line gets the control byte that the next
// line's control character selects.
#include <cstdint>
#include <cstring>

#include "prst/messages.h"
#include "prst/stream.h"
#include "spool2rec.h"

namespace spool2rec {

namespace {

// The control byte of a line, chosen by the next line's control character.
// ANSICC holds end of input as the byte 0xFF; taken as a signed char it, and
// every byte from 0x80 on, falls to the default like any unknown character.
int ANSIControlByte(signed char next) {
  switch (next) {
    case ' ':
      return prst::WriteSpace1;
    case '0':
      return prst::WriteSpace2;
    case '-':
      return prst::WriteSpace3;
    case '1': case '2': case '3': case '4': case '5':
    case '6': case '7': case '8': case '9':
      return prst::WriteSkipCh(next - '0');
    default:
      return prst::WriteNoSpace;  // '+', letters, CR, LF, FF, NUL, 0x80-0xFF
  }
}

// The next line's control character: the byte after a line end, whatever it
// is, even CR, LF or FF.
void ReadControlCharacter(FilterContext* ctx) {
  ANSICC = static_cast<char>(ctx->input->Get());
}

// "DJDE" or "DJRP" in data bytes 1-4. A line of fewer than 5 data bytes is
// never one, whatever an earlier line left in the buffer behind it.
bool IsKeywordLine(const uint8_t* buffer, uint16_t bufferIndex) {
  if (bufferIndex <= kFirstDataByte + 4) return false;
  const char* keyword = reinterpret_cast<const char*>(buffer + kFirstDataByte + 1);
  return std::strncmp(keyword, "DJDE", 4) == 0 ||
         std::strncmp(keyword, "DJRP", 4) == 0;
}

void StoreLength(uint8_t* buffer, uint16_t bufferIndex) {
  uint16_t length = static_cast<uint16_t>(bufferIndex - 2);
  buffer[0] = static_cast<uint8_t>(length >> 8);
  buffer[1] = static_cast<uint8_t>(length & 0xFF);
}

// A keyword line goes out behind two blanks in place of its first data byte,
// with no spacing and no skip of its own, in one block write. The record
// grows by one byte: 1020 data bytes as read fill the buffer exactly.
void WriteKeywordLine(FilterContext* ctx, uint8_t* buffer, uint16_t bufferIndex) {
  uint8_t* data = buffer + kFirstDataByte;
  size_t n = bufferIndex - kFirstDataByte;
  std::memmove(data + 2, data + 1, n - 1);
  data[0] = ' ';
  data[1] = ' ';
  bufferIndex++;
  StoreLength(buffer, bufferIndex);
  buffer[2] = prst::WriteNoSpace;
  ctx->output->Write(buffer, bufferIndex);
  ReadControlCharacter(ctx);
}

// An ordinary line: a skip to channel 1 before it when its own control
// character is '1', then its record.
void WriteOrdinaryLine(FilterContext* ctx, uint8_t* buffer, uint16_t bufferIndex) {
  if (ANSICC == '1') VFGenerateCC(ctx, prst::SkipImmedCh1);
  ReadControlCharacter(ctx);
  StoreLength(buffer, bufferIndex);
  buffer[2] = static_cast<uint8_t>(ANSIControlByte(static_cast<signed char>(ANSICC)));
  ctx->output->Write(buffer, bufferIndex);
}

}  // namespace

int ParseANSICC(FilterContext* ctx) {
  uint8_t buffer[kRecordBufferSize];
  int chVal = ctx->input->Get();
  ANSICC = static_cast<char>(chVal);  // the first line's control character
  uint16_t bufferIndex = kFirstDataByte;
  while (chVal != prst::kEndOfInput) {
    if (CollectLine(ctx, buffer, &bufferIndex, &chVal) != 0) return -1;
    // A last line without a line end is dropped, its skip record too.
    if (chVal == prst::kEndOfInput) break;
    // The line end's own control byte plays no part: the next line's
    // control character decides.
    int unused = prst::WriteNoSpace;
    GetRecordDelimeter(ctx, &chVal, &unused);
    if (IsKeywordLine(buffer, bufferIndex)) {
      WriteKeywordLine(ctx, buffer, bufferIndex);
    } else {
      WriteOrdinaryLine(ctx, buffer, bufferIndex);
    }
    bufferIndex = kFirstDataByte;
  }
  return 0;
}

}  // namespace spool2rec
