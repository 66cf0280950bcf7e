// Line-oriented inputs of spool2rec: plain text, ANSI carriage control and
// Burroughs carriage control.
#include <string>

#include "inputs.h"
#include "text_pool.h"

namespace bench {
namespace {

constexpr size_t kMaxLineData = 1020;

// The ANSI control character of a line: mostly single spacing, now and then
// a new page, double or triple spacing, overprinting or a channel skip.
char AnsiControl(Random& random) {
  uint32_t pick = random.Below(1000);
  if (pick < 700) return ' ';
  if (pick < 800) return '0';
  if (pick < 830) return '-';
  if (pick < 850) return '+';
  if (pick < 900) return '1';
  return static_cast<char>('2' + random.Below(8));
}

// Control-only records that a Burroughs spacing of more than three lines
// adds behind the line: one per three further lines, one for the rest.
uint64_t SpacingRunRecords(uint32_t lines) {
  if (lines <= 3) return 0;
  uint32_t rest = lines - 3;
  return rest / 3 + (rest % 3 != 0 ? 1 : 0);
}

}  // namespace

Expected GeneratePlainText(InputWriter& out, uint64_t targetBytes) {
  Random random(101);
  const TextPool& pool = TextPool::Ascii();
  Expected expected;
  // Not 'v', 'N', '1' or four digits, which would make it another kind.
  out.Write("Statement of account\r\n");
  expected.records++;
  bool overprinted = false;  // the line before ended with a lone CR
  while (out.size() < targetBytes) {
    // After a lone CR the next line has text: an empty line there would
    // make the CR part of its own line end.
    size_t n = LineLength(random, overprinted ? 1 : 0, kMaxLineData);
    out.Write(pool.Slice(random, n));
    uint32_t pick = random.Below(1000);
    overprinted = false;
    if (n == 0 || pick < 800) {
      out.Write("\r\n");
    } else if (pick < 900) {
      out.Write("\n");
    } else if (pick < 960) {
      out.Write("\r\n\f");  // the last line of a page
    } else if (pick < 980) {
      out.Write("\f");
    } else {
      out.Write("\r");
      overprinted = true;
    }
    expected.records++;
  }
  return expected;
}

Expected GenerateAnsi(InputWriter& out, uint64_t targetBytes) {
  Random random(102);
  const TextPool& pool = TextPool::Ascii();
  Expected expected;
  // '1' and no further digits, or the input would be Burroughs text. The
  // new page gives a control-only record before the line.
  out.Write("1STATEMENT OF ACCOUNT\r\n");
  expected.records += 2;
  while (out.size() < targetBytes) {
    if (random.Chance(2)) {
      // A DJDE line: written as it stands, no skip record before it.
      out.Put(random.Chance(500) ? '1' : ' ');
      out.Write(" DJDE JDE=STMT01,JDL=BANK,FORMS=PLAIN,FEED=MAIN,END;\r\n");
      expected.records++;
      continue;
    }
    char control = AnsiControl(random);
    out.Put(static_cast<uint8_t>(control));
    out.Write(pool.Slice(random, LineLength(random, 0, kMaxLineData)));
    out.Write(random.Chance(900) ? "\r\n" : "\n");
    expected.records += control == '1' ? 2 : 1;
  }
  return expected;
}

Expected GenerateBurroughs(InputWriter& out, uint64_t targetBytes) {
  Random random(103);
  const TextPool& pool = TextPool::Ascii();
  constexpr size_t kMaxText = kMaxLineData - 4;
  Expected expected;
  expected.messageLines = 2;  // "Burroughs CC filter log\n\n"
  out.Write("0001STATEMENT OF ACCOUNT\r\n");
  expected.records++;
  std::string line;
  while (out.size() < targetBytes) {
    uint32_t pick = random.Below(10000);
    line.clear();
    if (pick < 10) {
      // Institution number in text bytes 50-53; the line is written.
      line = "0100#QTLN1";
      line += pool.Slice(random, 44);
      line += std::to_string(1000 + random.Below(9000));
      line += pool.Slice(random, random.Below(40));
      expected.records++;
      expected.messageLines++;
    } else if (pick < 20) {
      line = "0100DJRP,";
      line += pool.Slice(random, random.Between(20, 80));
      expected.records++;
      expected.messageLines++;
    } else if (pick < 25) {
      line = "0000#QTLNZ ";  // deleted
      line += pool.Slice(random, random.Between(10, 60));
      expected.messageLines++;
    } else if (pick < 30) {
      line = "0000";  // "*ZC*" at text bytes 100-103: deleted
      line += pool.Slice(random, 100);
      line += "*ZC*";
      line += pool.Slice(random, random.Between(20, 60));
      expected.messageLines++;
    } else if (pick < 80) {
      line = random.Chance(500) ? "0120" : "0010";  // not printed
      line += pool.Slice(random, LineLength(random, 0, kMaxText));
      expected.messageLines++;
    } else {
      uint32_t lines = 1;
      uint32_t use = random.Below(1000);
      if (use < 560) {
        line = "0100";
      } else if (use < 760) {
        line = "0000";
        lines = 0;
      } else if (use < 840) {
        line = "0200";
        lines = 2;
      } else if (use < 870) {
        line = "0001";  // a new page
        lines = 0;
      } else if (use < 900) {
        line = "0300";
        lines = 3;
      } else if (use < 920) {
        lines = random.Between(4, 12);
        line = "0" + std::to_string(lines % 10) + "00";
        if (lines >= 10) line[0] = '1';
      } else if (use < 930) {
        line = "000" + std::to_string(random.Between(2, 9));
        lines = 0;
      } else if (use < 935) {
        line = "0020";  // printed with a skip to channel 1
        lines = 0;
      } else {
        line = "0100";
      }
      line += pool.Slice(random, LineLength(random, 0, kMaxText));
      expected.records += 1 + SpacingRunRecords(lines);
    }
    out.Write(line);
    out.Write("\r\n");
  }
  return expected;
}

}  // namespace bench
