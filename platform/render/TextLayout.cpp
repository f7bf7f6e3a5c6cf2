/*
 * Splits text at newlines, then fills each paragraph's lines greedily, word by word, asking the
 * caller's measure for the width of every candidate. Empty paragraphs give empty lines, so the
 * result is never empty.
 */
#include "platform/render/TextLayout.h"

namespace pv {

namespace {

// Reads a character's byte count from its first byte: 0xED gives 3. A stray continuation byte
// counts as 1, so the cutting loop still advances.
size_t utf8_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<std::string> TextLayout::lines(const std::string& utf8, int max_width, const Measure& measure) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t nl = utf8.find('\n', start);
    std::string paragraph = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    wrap_paragraph(paragraph, max_width, measure, out);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

void TextLayout::wrap_paragraph(const std::string& paragraph, int max_width, const Measure& measure,
                                std::vector<std::string>& out) {
  if (max_width <= 0 || measure(paragraph) <= max_width) {
    out.push_back(paragraph);
    return;
  }
  std::string line;
  size_t i = 0;
  while (i <= paragraph.size()) {
    size_t space = paragraph.find(' ', i);
    std::string word = paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
    // Going past the end stops the loop; after a trailing space, one last empty word keeps that
    // space.
    i = space == std::string::npos ? paragraph.size() + 1 : space + 1;
    std::string joined = line.empty() ? word : line + " " + word;
    if (measure(joined) <= max_width) {
      line = joined;
      continue;
    }
    if (!line.empty()) out.push_back(line);
    line.clear();
    // A word wider than the line is cut between characters.
    size_t c = 0;
    while (c < word.size()) {
      size_t n = utf8_length(static_cast<unsigned char>(word[c]));
      std::string longer = line + word.substr(c, n);
      // An empty line takes its character however wide, so no empty line is pushed and the cutting
      // moves on.
      if (!line.empty() && measure(longer) > max_width) {
        out.push_back(line);
        line = word.substr(c, n);
      } else {
        line = longer;
      }
      c += n;
    }
  }
  out.push_back(line);
}

}  // namespace pv
