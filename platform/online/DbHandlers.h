#pragma once
#include <string>

#include "platform/online/Database.h"
#include "platform/online/Handover.h"
#include "platform/online/HandoverList.h"

namespace pv {

// Completion handlers that only hand a read value over. A failed request (already logged as
// "failed" by the client) and an absent value store nothing.
class DbHandlers {
public:
  static DbCallback store_text(Handover<std::string> slot);
  static DbCallback append_text(HandoverList list);
};

}  // namespace pv
