/*
 * Loads a replay, plays it up to its recorded frame count and compares the resulting state with
 * the recorded one. Only JSON goes to `out` and messages go to `err`, so a caller can parse `out`;
 * it stays empty when loading or preparing fails.
 */
#include "app/ReplayCommand.h"

#include <memory>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/engine/ReplayFile.h"
#include "platform/engine/ReplayPlayer.h"
#include "platform/engine/StateHash.h"

namespace pv {

int ReplayCommand::run(const std::string& file, Sandbox& sandbox, std::ostream& out, std::ostream& err) {
  auto replay = std::make_shared<Replay>();
  std::string error;
  if (!ReplayFile::load(file, *replay, error)) {
    err << "parvello: " << file << " is not a usable replay: " << error << "\n";
    return 2;
  }
  ReplayPlayer player(sandbox, replay);
  if (!player.ready()) {
    err << "parvello: " << file << " cannot be played: " << player.error() << "\n";
    return 2;
  }
  player.run_to(replay->frames);
  nlohmann::json answer{{"frame", player.frame()}, {"hash", StateHash::text(player.hash())}};
  if (player.matches()) {
    out << answer.dump() << "\n";
    return 0;
  }
  int second = player.first_differing_second();
  answer["expected"] = StateHash::text(replay->end_hash);
  answer["first_differing_second"] = second > 0 ? nlohmann::json(second) : nlohmann::json(nullptr);
  out << answer.dump() << "\n";
  err << "parvello: the replay does not reproduce the match: ";
  // Seconds count from 1. If hash_every were 60, second 3 would cover frames (3 - 1) * 60 + 1 =
  // 121 to 180.
  if (second > 0)
    err << "the state first differs in second " << second << " (frames " << (second - 1) * Replay::hash_every + 1 << " to "
        << second * Replay::hash_every << ")\n";
  else
    err << "the state differs after the last whole second\n";
  return 1;
}

}  // namespace pv
