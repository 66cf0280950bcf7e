/*
 * Builds three shared byte pools of about 1 MiB each, each made on its first call and kept for the
 * rest of the process. The first is bank-statement text in ASCII from a constant seed. The second
 * is that text mapped byte by byte to EBCDIC. The third is the EBCDIC text with short runs
 * overwritten by arbitrary bytes from a second constant seed.
 */
#include "text_pool.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace bench {
namespace {

// MakeAscii stops at the first token that reaches this size, so the pool ends a little past it, by
// at most one token and its blank. The 64 spare reserved bytes cover that overshoot.
constexpr size_t kPoolSize = 1 << 20;

constexpr std::array<std::string_view, 48> kWords = {
    "ACCOUNT",  "BALANCE",   "Total",     "interest", "Page",      "STATEMENT",
    "Customer", "Date",      "amount",    "due",      "Branch",    "Ledger",
    "DEPOSIT",  "withdrawal", "Ref",      "No.",      "of",        "the",
    "and",      "to",        "for",       "Summary",  "Period",    "Opening",
    "Closing",  "Charges",   "CREDIT",    "DEBIT",    "Transfer",  "ATM",
    "Loan",     "Payment",   "Savings",   "Checking", "Ms.",       "Mr.",
    "Street",   "Road",      "City",      "(continued)", "-",      "/",
    "Fee",      "Service",   "Statement", "Account:", "Reference", "NET"};

// Picks one of four forms with equal odds: an amount such as "123,045.07", a date whose day stays
// at 28 or below, a zero-padded nine-digit account number, or a plain number under 10000.
std::string Number(Random& random) {
  char text[32];
  int n = 0;
  switch (random.Below(4)) {
    case 0:  // an amount
      n = snprintf(text, sizeof text, "%u,%03u.%02u", random.Below(1000),
                   random.Below(1000), random.Below(100));
      break;
    case 1:  // a date
      n = snprintf(text, sizeof text, "%02u/%02u/%04u", random.Between(1, 12),
                   random.Between(1, 28), random.Between(1990, 2030));
      break;
    case 2:  // an account number
      n = snprintf(text, sizeof text, "%09u", random.Below(1000000000));
      break;
    default:
      n = snprintf(text, sizeof text, "%u", random.Below(10000));
      break;
  }
  return std::string(text, static_cast<size_t>(n));
}

std::string MakeAscii() {
  Random random(0x5EED0001);
  std::string text;
  text.reserve(kPoolSize + 64);
  while (text.size() < kPoolSize) {
    uint32_t pick = random.Below(100);
    if (pick < 70) {
      text += kWords[random.Below(kWords.size())];
    } else if (pick < 95) {
      text += Number(random);
    } else {
      text.append(random.Between(4, 20), ' ');  // a gap between columns
    }
    text += ' ';
  }
  return text;
}

// EBCDIC letters come in three runs per case, so each run has its own base: 'K' is 0xD1 + 1 =
// 0xD2, and 's' is 0xA2. Characters outside the listed set become the blank 0x40, so every result
// is 0x40 or above.
uint8_t ToEbcdic(char c) {
  if (c >= 'A' && c <= 'I') return static_cast<uint8_t>(0xC1 + (c - 'A'));
  if (c >= 'J' && c <= 'R') return static_cast<uint8_t>(0xD1 + (c - 'J'));
  if (c >= 'S' && c <= 'Z') return static_cast<uint8_t>(0xE2 + (c - 'S'));
  if (c >= 'a' && c <= 'i') return static_cast<uint8_t>(0x81 + (c - 'a'));
  if (c >= 'j' && c <= 'r') return static_cast<uint8_t>(0x91 + (c - 'j'));
  if (c >= 's' && c <= 'z') return static_cast<uint8_t>(0xA2 + (c - 's'));
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(0xF0 + (c - '0'));
  switch (c) {
    case '.': return 0x4B;
    case ',': return 0x6B;
    case '-': return 0x60;
    case '/': return 0x61;
    case ':': return 0x7A;
    case '(': return 0x4D;
    case ')': return 0x5D;
    default: return 0x40;  // blank
  }
}

std::string MakeEbcdic() {
  std::string text = MakeAscii();
  for (char& c : text) c = static_cast<char>(ToEbcdic(c));
  return text;
}

// The i + 8 < size test keeps each overwrite of up to 8 bytes inside the text. Starts are 16 to 96
// bytes apart, so fields never overlap and EBCDIC text stays between them.
std::string MakeBinary() {
  Random random(0x5EED0003);
  std::string text = MakeEbcdic();
  // Every few dozen bytes a binary or packed-decimal field.
  for (size_t i = random.Below(64); i + 8 < text.size(); i += random.Between(16, 96)) {
    size_t n = random.Between(2, 8);
    for (size_t k = 0; k < n; k++) text[i + k] = static_cast<char>(random.Below(256));
  }
  return text;
}

}  // namespace

const TextPool& TextPool::Ascii() {
  static const TextPool pool(MakeAscii());
  return pool;
}

const TextPool& TextPool::Ebcdic() {
  static const TextPool pool(MakeEbcdic());
  return pool;
}

const TextPool& TextPool::Binary() {
  static const TextPool pool(MakeBinary());
  return pool;
}

}  // namespace bench
