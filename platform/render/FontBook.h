#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace pv {

// The Korean-capable system font, opened once per pixel size. Nanum Gothic when installed,
// else DejaVu Sans; with neither, text is skipped and one log line says so.
class FontBook {
public:
  static FontBook& shared();
  // Null when no font could be opened.
  TTF_Font* font(int pixel_size, bool bold = false);
  const std::string& path(bool bold) const { return bold ? bold_path_ : regular_path_; }

private:
  FontBook();
  ~FontBook();
  bool ready_ = false;
  bool warned_ = false;
  std::string regular_path_, bold_path_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace pv
