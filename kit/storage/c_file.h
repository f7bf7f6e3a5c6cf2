#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// The file store: small one-line text files of comma-separated fields in the data folder,
// named `fpath` + name + ".qdx". Every user calls f_start once before the first load or save.
class c_file : public Behaviour {
public:
  c_file();
  // The store on `holder`; one is added (with a log line) when the screen's design lacks it.
  static c_file& on(SceneObject& holder);

  void f_start();
  // Writes `st` as the whole content of the file (old or new content survives a crash).
  void f_createfile(const std::string& fname, const std::string& st);
  // The file's fields; a missing file is created with `initial` (the game data file also
  // resets "playtime" then) and `initial` is used.
  std::vector<std::string> f_load(const std::string& fname, const std::string& initial);
  void f_savecinfo(const std::string& s_name, const std::vector<std::string>& d);
  // Moves a damaged file aside as a copy (NAME.qdx.corrupt-...); false when it could not be.
  bool f_keep_aside(const std::string& fname);

  std::string fpath;
  std::string st_filetype = ".qdx";

private:
  std::string path_of(const std::string& fname);
};

}  // namespace pv
