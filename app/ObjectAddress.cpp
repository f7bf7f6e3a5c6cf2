/*
 * Splits an address into an optional path, a name and a "#k". Addresses without a number suffix go
 * to Screen::find whole; the others are resolved by a depth-first count, parents before children,
 * under the path's object or the root.
 */
#include "app/ObjectAddress.h"

#include <functional>

#include "platform/engine/Screen.h"

namespace pv {

namespace {

// The k in a trailing "#k", or 0 when the address has no such suffix.
long ordinal(const std::string& address, size_t hash) {
  // At most nine digits are taken, so k cannot overflow a 32-bit long.
  if (hash == std::string::npos || hash + 1 == address.size() || address.size() - hash > 10) return 0;
  long k = 0;
  for (size_t i = hash + 1; i < address.size(); ++i) {
    if (address[i] < '0' || address[i] > '9') return 0;
    k = k * 10 + (address[i] - '0');
  }
  // The -1 keeps "#0" apart from no suffix: resolve then returns null instead of seeking a name.
  return k > 0 ? k : -1;
}

}  // namespace

SceneObject* ObjectAddress::resolve(Screen& screen, const std::string& address) {
  size_t hash = address.rfind('#');
  long k = ordinal(address, hash);
  if (k == 0) return screen.find(address);
  if (k < 0) return nullptr;
  std::string path = address.substr(0, hash);
  size_t slash = path.rfind('/');
  SceneObject* scope = &screen.root();
  if (slash != std::string::npos) {
    scope = screen.find(path.substr(0, slash));
    if (!scope) return nullptr;
  }
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  SceneObject* hit = nullptr;
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    for (const auto& c : o.children()) {
      if (hit) return;
      if (c->removed()) continue;
      // For a#2 the first live a lowers k to 1 and the second to 0, which is the hit.
      if (c->name == name && --k == 0) hit = c.get();
      walk(*c);
    }
  };
  walk(*scope);
  return hit;
}

}  // namespace pv
