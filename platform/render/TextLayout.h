#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pv {

// Breaks text into lines: at every "\n", and where a line would be wider than `max_width`
// (pixels; 0 or less for no wrapping) at the last space that fits, or between characters
// inside a word that is wider than the whole line (Korean runs, long numbers).
class TextLayout {
public:
  using Measure = std::function<int(const std::string& run)>;
  static std::vector<std::string> lines(const std::string& utf8, int max_width, const Measure& measure);

private:
  static void wrap_paragraph(const std::string& paragraph, int max_width, const Measure& measure,
                             std::vector<std::string>& out);
};

}  // namespace pv
