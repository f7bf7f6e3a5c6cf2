/*
 * Stores small records as comma-separated text files in the engine's data folder. f_start() sets
 * the folder and path_of() builds the path that loads, saves and keeping aside use. A load creates
 * a missing file with its initial content, and a save rewrites the file whole. Reads and writes
 * are also reported to the recorder, under the file name without its folder.
 */
#include "kit/storage/c_file.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/CorruptFile.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TextFile.h"
#include "kit/storage/FileNames.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

std::vector<std::string> split_fields(const std::string& content) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    size_t comma = content.find(',', from);
    // Empty fields are kept: "3,,5" gives three fields and an empty text gives one. For the last
    // field the length runs past the end, and substr() cuts it there.
    out.push_back(content.substr(from, comma - from));
    if (comma == std::string::npos) return out;
    from = comma + 1;
  }
}

}  // namespace

c_file::c_file() {
  field("fpath", fpath);
  field("st_filetype", st_filetype);
}

c_file& c_file::on(SceneObject& holder) {
  if (auto* found = holder.get<c_file>()) return *found;
  log_line("file store: none on \"" + holder.name + "\"; adding one");
  // The name must be registered to a c_file, because static_cast does not check the type.
  return static_cast<c_file&>(*holder.add_behaviour(Registry::get().make("c_file")));
}

void c_file::f_start() {
  fpath = engine().services().data_dir;
  // "/data" becomes "/data/", so path_of() can append the name directly. An empty folder stays
  // empty, which leaves the path relative.
  if (!fpath.empty() && fpath.back() != '/') fpath += '/';
}

std::string c_file::path_of(const std::string& fname) {
  // A store used before f_start would write beside the working directory instead.
  if (fpath.empty()) f_start();
  return fpath + fname + st_filetype;
}

void c_file::f_createfile(const std::string& fname, const std::string& st) {
  engine().recorder().file_written(fname + st_filetype);
  TextFile::write_atomic(path_of(fname), st);
}

std::vector<std::string> c_file::f_load(const std::string& fname, const std::string& initial) {
  std::string path = path_of(fname);
  std::string content;
  bool read = TextFile::read(path, content);
  // A failed read is reported as null, which keeps it distinct from an empty file.
  engine().recorder().file_read(fname + st_filetype, read ? &content : nullptr);
  if (!read) {
    if (TextFile::exists(path)) {
      // Present but unreadable: work with the default and leave the file as it is.
      log_line("file store: " + fname + " could not be read; using \"" + initial + "\"");
      return split_fields(initial);
    }
    // Creating the game data file anew also resets the playtime; other files leave that key alone.
    if (fname == files::game_data) prefs().set_int(keys::playtime, 0);
    f_createfile(fname, initial);
    content = initial;
  }
  return split_fields(content);
}

void c_file::f_savecinfo(const std::string& s_name, const std::vector<std::string>& d) {
  std::string joined;
  // Fields are joined without escaping, so a comma inside one would load back as two fields.
  for (size_t i = 0; i < d.size(); ++i) {
    if (i) joined += ',';
    joined += d[i];
  }
  f_createfile(s_name, joined);
}

bool c_file::f_keep_aside(const std::string& fname) {
  // An empty name means no copy was kept, and the false returned for it stops GameData::load()
  // from overwriting the file.
  std::string kept = CorruptFile::move_aside(path_of(fname));
  if (!kept.empty()) log_line("file store: " + fname + " was damaged; kept as " + kept);
  return !kept.empty();
}

}  // namespace pv
