#pragma once

namespace pv {

// A text in both languages.
struct Bilingual {
  const char* eng = "";
  const char* kor = "";
  const char* in(bool korean) const { return korean ? kor : eng; }
  bool empty() const { return !eng || !*eng; }
};

}  // namespace pv
