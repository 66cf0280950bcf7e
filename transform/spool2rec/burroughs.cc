// Burroughs print data: every line begins with a four-digit carriage control.
//
// Digits 1-2 give the lines to space after the line (0 to 99), digit 4 the
// channel to skip to, and digit 3 whether the line is printed: '0' prints
// it, any other digit suppresses it unless it asks for neither spacing nor a
// channel beyond 1. Digit 3 '1' or '3' adds 10 to the channel. The line's own
// line end (CR, LF, FF) only delimits it; its control byte comes from the
// digits alone.
#include <cstdint>

#include "prst/messages.h"
#include "prst/stream.h"
#include "spool2rec.h"

namespace spool2rec {

namespace {

constexpr int kDigitCount = 4;
constexpr int kFirstTextByte = kFirstDataByte + kDigitCount;  // byte 7

// Spacing beyond 3 lines goes out as control-only records, 3 lines each,
// then one of 2 or 1 for the rest.
void WriteSpacingRun(FilterContext* ctx, int remaining) {
  for (; remaining >= 3; remaining -= 3) VFGenerateCC(ctx, prst::SpaceImmed3);
  if (remaining == 2) VFGenerateCC(ctx, prst::SpaceImmed2);
  if (remaining == 1) VFGenerateCC(ctx, prst::SpaceImmed1);
}

// Writes the line with the control byte its spacing asks for, and the
// spacing run when one control byte cannot carry it all.
void WriteSpacedLine(FilterContext* ctx, int position, char* buffer,
                     int linesToSpace) {
  switch (linesToSpace) {
    case 1:
      OutputBurroughsBuffer(ctx, position, buffer, prst::WriteSpace1);
      return;
    case 2:
      OutputBurroughsBuffer(ctx, position, buffer, prst::WriteSpace2);
      return;
    default:
      OutputBurroughsBuffer(ctx, position, buffer, prst::WriteSpace3);
      WriteSpacingRun(ctx, linesToSpace - 3);
      return;
  }
}

// The control byte of a line that fails the test, as the log has always
// shown it: a signed char widened, so 0x80..0xFF print as ffffff80.. .
// Positions beyond a short line hold nothing of it and show as 0.
unsigned LoggedByte(const char* buffer, int bufferIndex, int at) {
  if (at >= bufferIndex) return 0;
  return static_cast<unsigned>(static_cast<int>(static_cast<signed char>(buffer[at])));
}

}  // namespace

int IntValue(int c) {
  signed char digit = static_cast<signed char>(c & 0xFF);
  if (digit < '0' || digit > '9') return 0;
  return digit - '0';
}

int CalculateBurroughsCC(FilterContext* ctx, int position, char* buffer, int) {
  // Only ParseBurroughs calls this, with all four digits in the line. A
  // shorter line takes no digit from an earlier one: its missing digits are
  // 0, and the writer refuses it.
  int digit[kDigitCount];
  for (int i = 0; i < kDigitCount; i++) {
    int at = kFirstDataByte + i;
    digit[i] = at < position ? static_cast<unsigned char>(buffer[at]) : 0;
  }
  int linesToSpace = 10 * IntValue(digit[0]) + IntValue(digit[1]);
  int channel = IntValue(digit[3]);
  if (digit[2] == '1' || digit[2] == '3') channel += 10;

  if (linesToSpace > 0 && channel > 0)
    prst::Report(prst::kMsgBurroughsError, linesToSpace, channel);

  if (digit[2] != '0') {
    // Suppressed, except a line that neither spaces nor skips beyond
    // channel 1: that one starts a new page.
    if (linesToSpace == 0 && channel <= 1) {
      OutputBurroughsBuffer(ctx, position, buffer, prst::WriteSkipCh1);
    } else {
      prst::Report(prst::kMsgBurroughsNoPrint, linesToSpace, channel);
    }
    return 0;
  }

  if (linesToSpace == 0) {
    int cc = channel == 0 ? prst::WriteNoSpace : prst::WriteSkipCh(channel);
    OutputBurroughsBuffer(ctx, position, buffer, cc);
    return 0;
  }
  WriteSpacedLine(ctx, position, buffer, linesToSpace);
  // Spacing and a channel on one line: the line has had its spacing; the
  // channel skip follows on its own, without printing the line twice.
  if (channel > 0) VFGenerateCC(ctx, prst::SkipImmedCh(channel));
  return 0;
}

int ParseBurroughs(FilterContext* ctx) {
  char buffer[kRecordBufferSize];
  uint16_t bufferIndex = kFirstDataByte;
  int chVal = 0;
  int cc = prst::WriteNoSpace;
  while (chVal != prst::kEndOfInput) {
    if (CollectLine(ctx, reinterpret_cast<uint8_t*>(buffer), &bufferIndex, &chVal) != 0)
      return -1;
    // An unterminated last line is dropped.
    if (chVal == prst::kEndOfInput) break;
    GetRecordDelimeter(ctx, &chVal, &cc);

    // The control test looks at the line's own bytes only: a line shorter
    // than its four digits fails it, whatever an earlier line left behind.
    bool hasDigits = bufferIndex >= kFirstTextByte;
    for (int at = kFirstDataByte; hasDigits && at < kFirstTextByte; at++)
      hasDigits = IsASCIIDigit(static_cast<unsigned char>(buffer[at])) != 0;
    if (!hasDigits) {
      prst::Report(prst::kMsgBurroughsBuf, LoggedByte(buffer, bufferIndex, 3),
                   LoggedByte(buffer, bufferIndex, 4),
                   LoggedByte(buffer, bufferIndex, 5),
                   LoggedByte(buffer, bufferIndex, 6), int{bufferIndex});
      prst::ReportText(prst::kMsgBurroughsInvalid);
      return -1;
    }
    CalculateBurroughsCC(ctx, bufferIndex, buffer, cc);
    bufferIndex = kFirstDataByte;
  }
  return 0;
}

}  // namespace spool2rec
