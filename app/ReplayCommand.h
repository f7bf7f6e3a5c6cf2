#pragma once
#include <iosfwd>
#include <string>

namespace pv {

class Sandbox;

// `parvello --replay FILE --headless`: plays the match in FILE again and prints the end as
// {"frame": N, "hash": "…"}, which equals the file's last line. Exit code 0 when the hashes
// agree; 1 when they differ (the answer then also holds "expected" and the first second whose
// hash differs, and a line on `err` says so); 2 when the file is not a usable replay.
class ReplayCommand {
public:
  static int run(const std::string& file, Sandbox& sandbox, std::ostream& out, std::ostream& err);
};

}  // namespace pv
