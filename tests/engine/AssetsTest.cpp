/*
 * Checks which files the asset loader agrees to open: a named pipe in place of a screen, template
 * or text is refused, a symbolic link is followed to its target, and a text is taken up to a size
 * limit. The fixture builds a real folder on disk, each test points its own Assets at it, and the
 * destructor deletes the tree.
 */
#include "platform/engine/Assets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace pv::test {
namespace {

// An asset folder under /tmp whose screen, template and text are FIFOs: nothing may block on them.
class FifoAssetsTest : public ::testing::Test {
protected:
  FifoAssetsTest() {
    root = std::filesystem::temp_directory_path() / ("parvello-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "screens");
    std::filesystem::create_directories(root / "prefab" / "things");
    // Opening a FIFO for reading normally waits until a writer opens the other end. Nothing here
    // writes, so a loader that opened one that way would hang the test instead of failing it.
    for (const char* name : {"screens/pipe.json", "prefab/things/pipe.json", "prefab/things/stage1.txt"})
      ::mkfifo((root / name).c_str(), 0600);
    std::ofstream(root / "screens" / "real.json") << R"({"objects": []})";
    std::filesystem::create_symlink(root / "screens" / "real.json", root / "screens" / "linked.json");
  }
  ~FifoAssetsTest() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(FifoAssetsTest, AFifoInPlaceOfAnAssetIsRefusedAtOnce) {
  Assets assets(root.string());
  nlohmann::json out;
  std::string file, text;
  // Emptied first, so that a line found at the end can only come from the three refusals.
  Log::get().drain();
  EXPECT_FALSE(assets.screen("pipe", out, file));
  EXPECT_EQ(assets.prefab("prefab/things/pipe", file), nullptr);
  EXPECT_FALSE(assets.text("prefab/things/stage1", text));
  EXPECT_FALSE(Log::get().drain().empty());
}

TEST_F(FifoAssetsTest, AnAssetReachedThroughALinkStillLoads) {
  Assets assets(root.string());
  nlohmann::json out;
  std::string file;
  EXPECT_TRUE(assets.screen("linked", out, file));
  EXPECT_TRUE(out.contains("objects"));
}

TEST_F(FifoAssetsTest, ATextAssetAboveFourMegabytesIsRefusedWithALogLine) {
  std::ofstream(root / "prefab" / "things" / "huge.txt") << std::string(Assets::max_text_bytes + 1, 'x');
  // Exactly at the limit: the bound is inclusive, and one byte more is refused.
  std::ofstream(root / "prefab" / "things" / "full.txt") << std::string(Assets::max_text_bytes, 'x');
  Assets assets(root.string());
  std::string text = "kept";
  Log::get().drain();
  EXPECT_FALSE(assets.text("prefab/things/huge", text));
  EXPECT_EQ(text, "kept");
  std::vector<std::string> lines = Log::get().drain();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "text asset refused: prefab/things/huge"), lines.end());
  EXPECT_TRUE(assets.text("prefab/things/full", text));
  EXPECT_EQ(text.size(), Assets::max_text_bytes);
}

}  // namespace
}  // namespace pv::test
