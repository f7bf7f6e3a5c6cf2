/*
 * Checks which URLs may be opened and how they reach the desktop's opener. The first test runs one
 * table through LinkPolicy::allowed and RecordingLinks::open, so the rule and a class that opens
 * links must agree on each row. The second gives DesktopLinks a small script as its opener and
 * reads back from a file how it was called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/render/DesktopLinks.h"
#include "platform/render/LinkPolicy.h"
#include "platform/render/RecordingLinks.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

TEST(Links, OnlyWebAndStoreSchemesOpen) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {{"https://parvello.example/games", true},
               {"http://parvello.example/", true},
               {"HTTPS://PARVELLO.EXAMPLE/", true},
               {"market://details?id=com.parvello.game", true},
               {"itms-apps://itunes.example/app/id1", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"/usr/bin/xterm", false},
               {"--help", false},
               {"https://", false},
               {"", false},
               {"https://a.example/ b", false},
               {"https://a.example/\nfile:///x", false},
               {"mailto:a@b.example", false}};
  RecordingLinks links;
  for (const auto& c : cases) {
    EXPECT_EQ(LinkPolicy::allowed(c.url), c.opens) << c.url;
    EXPECT_EQ(links.open(c.url), c.opens) << c.url;
  }
  auto opened = links.drain();
  // Five rows are marked true, so a refused URL must leave no record; the second drain shows that
  // the first emptied the list.
  EXPECT_EQ(opened.size(), 5u);
  EXPECT_EQ(opened.front(), "https://parvello.example/games");
  EXPECT_TRUE(links.drain().empty());
}

TEST(Links, TheDesktopOpenerGetsTheUrlAsOneArgumentWithNoShell) {
  TempFolder folder;
  std::string record = folder.path() + "/args";
  std::string opener = folder.path() + "/opener";
  {
    std::ofstream script(opener);
    // The record is written under another name and then renamed, so the wait below, which looks
    // only for the name, can't read half a file.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << record << ".tmp && mv " << record << ".tmp " << record << "\n";
  }
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  DesktopLinks links(opener);
  // A shell would run the $(touch ...) part and create pwned; as a plain argument it stays text.
  const std::string url = "https://parvello.example/?q=$(touch%20" + folder.path() + "/pwned);x=`id`&y=1";
  EXPECT_FALSE(links.open("file:///etc/passwd"));
  ASSERT_TRUE(links.open(url));
  // The script may still be running when open returns, so wait up to 500 x 10 ms = 5 s.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/pwned"));
  EXPECT_FALSE(DesktopLinks(folder.path() + "/no-such-opener").open("https://parvello.example/"));
}

}  // namespace
}  // namespace pv::test
