#pragma once
#include <string>

namespace pv {

class SceneObject;
class Screen;

// How driver commands name an object: "name" (the first of that name in tree order), a slash
// path "a/b", or "name#k" / "a/b#k" for the k-th live object of that name in tree order,
// counted from 1 (under the path's first match). Board pieces keep the name of the cell they
// were made in, so two can share one after a fall; "#k" tells them apart.
class ObjectAddress {
public:
  // Null when nothing answers to the address (k of 0, or fewer objects than k).
  static SceneObject* resolve(Screen& screen, const std::string& address);
};

}  // namespace pv
