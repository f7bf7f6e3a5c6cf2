/*
 * Builds database callbacks that hold their own copy of the slot or list, which shares its storage
 * with the asker's.
 */
#include "platform/online/DbHandlers.h"

namespace pv {

DbCallback DbHandlers::store_text(Handover<std::string> slot) {
  return [slot](const DbResult& result) {
    if (result.ok && result.exists) slot.set(result.text());
  };
}

DbCallback DbHandlers::append_text(HandoverList list) {
  return [list](const DbResult& result) {
    if (result.ok && result.exists) list.append(result.text());
  };
}

}  // namespace pv
