// Every text the filters print or write, defined once. The texts stand as the
// family has always printed them, misspellings included: callers and log
// scanners match them byte for byte.
#ifndef PRST_MESSAGES_H_
#define PRST_MESSAGES_H_

namespace prst {

// ---- shared by the line parsers of all programs
inline constexpr char kMsgBufferExceeded[] =
    "The buffer size has exceeded the allocated size.\n";

// ---- failure lines written by the drivers after a parser returns -1
inline constexpr char kFailureLineSpool[] = "*** PARSING FAILED ***\n\n";  // spool2rec, rdw2rec
inline constexpr char kFailureLineText[] =
    "\n\n*** PARSING WAS FAILURE ***\n\n";  // text2rec, delim2rec

// ---- the frame: standard input could not be read (strerror text)
inline constexpr char kMsgReadError[] = "Read error on standard input: %s\n";

// ---- texts of the message records
inline constexpr char kTextReportEnd[] = "REPORT END";
inline constexpr char kTextPrintError[] = "Error, Error, Error";

// ---- spool2rec: Burroughs input
inline constexpr char kMsgBurroughsLog[] = "Burroughs CC filter log\n\n";
inline constexpr char kMsgBurroughsBuf[] = "buf 3-6: %2x %2x %2x %2x %2d\n";
inline constexpr char kMsgBurroughsInvalid[] =
    "Invalid Burroughs Carriage Control Detected.  Job Aborted\n";
inline constexpr char kMsgBurroughsError[] =
    "ERROR: Lines to Space: %2d, Channel: %2d\n";
inline constexpr char kMsgBurroughsNoPrint[] =
    "No Print: Lines to Space: %2d, Channel: %2d\n";
inline constexpr char kMsgQtlnzDeleted[] = "Line %5d #QTLNZ line deleted: %s\n";
inline constexpr char kMsgQtln1Detected[] = "Line %5d #QTLN1 line detected: %s\n";
inline constexpr char kMsgZcDeleted[] = "Line %5d *ZC* line deleted: \n";
inline constexpr char kMsgDjrpAdjusted[] = "Line %5d DJRP adjusted: %s\n";
inline constexpr char kMsgBufferTooSmall[] =
    "\n Buffer Error: The size of the buffer is less than 1.\n";

// ---- length-prefixed record readers (spool2rec BARR spool, rdw2rec)
inline constexpr char kMsgPrematureEof[] =
    "VF0009F:  Premature End-of-File detected.\n";
inline constexpr char kMsgProcessRecordEof[] =
    "VF0401E: Process Record - Premature EOF.\n";
inline constexpr char kMsgProcessRecordSupport[] =
    "VF0401E:  - Please contact Valdrin Technical Support.\n";
inline constexpr char kMsgBlockLengthEof[] =
    "VF0001F: Get Block Length Premature EOF.\n";
inline constexpr char kMsgBlockLengthPad[] =
    "VF0001E: Get Block Length Non-zero pad.\n";
inline constexpr char kMsgBlockLengthSupport[] =
    "VF0001E:  - Please contact Valdrin Technical Support.\n";

// ---- rdw2rec
inline constexpr char kMsgRecordLengthEof[] =
    "VF0300F: Get Record Length Premature EOF.\n";
inline constexpr char kMsgRecordLengthPad[] =
    "VF0301E: Get Record Length Non-zero pad.\n";
inline constexpr char kMsgRecordLengthSupport[] =
    "VF0301E:  - Please contact Valdrin Technical Support.\n";
// No newline: the next text continues the line.
inline constexpr char kMsgPadBytes[] = "MSByte: %2X LSByte: %2Xn";
inline constexpr char kMsgRecordLengthZero[] = "*** Record lenth zero\n";

// Writes one formatted message to standard error (or to the stream that
// SetReportStream chose), formatted whole and in one write, so it is there
// when the call returns. Never tested for failure.
void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes a text as it stands.
void ReportText(const char* text);

}  // namespace prst

#endif  // PRST_MESSAGES_H_
