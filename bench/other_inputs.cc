// Inputs of delim2rec, rdw2rec and text2rec.
#include "inputs.h"
#include "text_pool.h"

namespace bench {
namespace {

constexpr size_t kMaxLineData = 1020;

// Operand bytes that follow a code byte of a text2rec meta record.
int MetaOperands(uint8_t code) {
  if (code == 0x00) return 1;
  if (code >= 0x04 && code <= 0x08) return 2;
  return 0;
}

}  // namespace

Expected GenerateDelimited(InputWriter& out, uint64_t targetBytes) {
  Random random(107);
  const TextPool& pool = TextPool::Ascii();
  Expected expected;
  while (out.size() < targetBytes) {
    size_t n = LineLength(random, 0, kMaxLineData);
    std::string_view data = pool.Slice(random, n);
    if (n >= 2 && random.Chance(10)) {
      // A stray NUL inside the record, followed by data: it is dropped.
      size_t at = random.Between(1, static_cast<uint32_t>(n - 1));
      out.Write(data.substr(0, at));
      out.Put(0x00);
      out.Write(data.substr(at));
    } else {
      out.Write(data);
    }
    uint32_t pick = random.Below(1000);
    if (pick < 900) {
      out.Write("\0\x15", 2);
    } else if (pick < 950) {
      out.Write("\r\n");
    } else {
      out.Write("\n");
    }
    expected.records++;
  }
  return expected;
}

Expected GenerateDescriptorRecords(InputWriter& out, uint64_t targetBytes) {
  Random random(108);
  const TextPool& pool = TextPool::Binary();
  Expected expected;
  while (out.size() < targetBytes) {
    uint32_t pick = random.Below(1000);
    size_t n;
    if (pick < 5) {
      n = 0;
    } else if (pick < 700) {
      n = random.Between(40, 132);
    } else if (pick < 900) {
      n = random.Between(133, 1024);
    } else if (pick < 980) {
      n = random.Between(1025, 8192);
    } else {
      n = random.Between(8193, 32 * 1024 - 4);
    }
    size_t length = n + 4;  // the descriptor counts itself
    out.Put(static_cast<uint8_t>(length >> 8));
    out.Put(static_cast<uint8_t>(length & 0xFF));
    out.Put(0x00);
    out.Put(0x00);
    out.Write(pool.Slice(random, n));
    expected.records++;
  }
  return expected;
}

Expected GenerateEbcdicText(InputWriter& out, uint64_t targetBytes) {
  Random random(109);
  const TextPool& pool = TextPool::Ebcdic();
  Expected expected;
  out.Write(pool.Slice(random, 60));  // starts with a text line
  out.Put(0x15);
  expected.records++;
  while (out.size() < targetBytes) {
    uint32_t pick = random.Below(1000);
    if (pick < 50) {
      // A meta record: a code byte below 0x0C first, items of a code byte
      // and its operands, 0x01 at the end, then a line end.
      auto code = static_cast<uint8_t>(random.Between(0x02, 0x0B));
      for (uint32_t items = random.Between(1, 12); items > 0; items--) {
        out.Put(code);
        for (int k = MetaOperands(code); k > 0; k--) {
          out.Put(static_cast<uint8_t>(random.Below(256)));
        }
        code = static_cast<uint8_t>(random.Below(256));
        if (code == 0x01) code = 0x02;
      }
      out.Put(0x01);
      out.Write(random.Chance(900) ? "\x15" : "\r\n");
    } else if (pick < 80) {
      out.Put(random.Chance(700) ? 0x15 : 0x25);  // an empty line
    } else {
      out.Write(pool.Slice(random, LineLength(random, 1, kMaxLineData)));
      uint32_t end = random.Below(1000);
      if (end < 700) {
        out.Put(0x15);
      } else if (end < 880) {
        out.Put(0x25);
      } else if (end < 950) {
        out.Write("\r\n");
      } else {
        out.Write("\x15\x0C");  // the last line of a page
      }
    }
    expected.records++;
  }
  return expected;
}

}  // namespace bench
