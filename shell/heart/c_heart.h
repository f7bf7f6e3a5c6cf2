#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "shell/heart/HeartCounter.h"
#include "shell/heart/HeartGrant.h"

namespace pv {

class SceneObject;

// The heart counter widget (template "prefab/shell/g_heart", placed as "g_heart"): the
// hearts with their ring and charge button, and the short wait before leaving for `st_scene`.
class c_heart : public Behaviour, public HeartGrant {
public:
  c_heart();
  void start() override;
  void update() override;

  // The wait before a screen change: starts one unless a count runs; `st` opens when it ends.
  void f_heart1minus(const std::string& st);
  HeartCounter& counter() { return hearts_; }
  void grant_hearts(int n) override { hearts_.f_heartcount(n, 10, 1); }

  std::string st_scene;
  SceneObject* g_musthide = nullptr;  // hidden when an advert's hearts arrive; may be absent

private:
  HeartCounter hearts_;
};

}  // namespace pv
