/*
 * Locates the asset folder from the executable's own path, falling back to a given folder when no
 * installed copy has a "screens" directory.
 */
#include "app/AssetFolder.h"

#include <filesystem>
#include <system_error>

namespace pv {

namespace fs = std::filesystem;

std::string AssetFolder::find(const std::string& program, const std::string& built_in) {
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::absolute(program, ec), ec);
  // A program at /opt/x/bin/parvello gives /opt/x/share/parvello.
  fs::path installed = exe.parent_path().parent_path() / "share" / "parvello";
  if (!exe.empty() && fs::is_directory(installed / "screens", ec)) return installed.string();
  return built_in;
}

std::string AssetFolder::own_program(const std::string& fallback) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fallback : self.string();
}

}  // namespace pv
