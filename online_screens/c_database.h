#pragma once
#include <string>
#include <vector>

#include "online_screens/FieldRead.h"
#include "platform/engine/Behaviour.h"

namespace pv {

// The notice reader on the main menu's object "cdata": reads the number of notices and the
// four fields of each from the branch "quorvel". A field read that succeeds arrives, an absent
// one as an empty text; failed reads are asked again (FieldRead). `bo_read` holds once every
// field has arrived.
class c_database : public Behaviour {
public:
  static constexpr int max_notices = 32767;  // N is a 16-bit number

  c_database();
  void start() override;
  void update() override;
  // Once every notice is read (or none is asked for), nothing is left to do.
  bool wants_frames() const override { return !bo_start || bo_ready || bo_reading; }
  void f_start();

  std::string s_gamename = "quorvel";
  std::string st_num;
  int in_datanum = 0;
  std::vector<std::string> st_date, st_notice, st_notice_eng, st_process;
  bool bo_start = false;
  bool bo_ready = false;
  bool bo_reading = false;
  bool bo_read = false;

private:
  struct Field {
    FieldRead read;
    std::vector<std::string>* into;
    int index;
  };

  FieldRead num_;
  std::vector<Field> fields_;
};

}  // namespace pv
