// The on-screen keyboard of the login screen.
#include "AccountFixture.h"
#include "online_screens/keyboard/c_keyboard_con.h"
#include "platform/engine/SceneObject.h"

namespace pv::test {
namespace {

// Every test starts on a newly opened login screen with the keyboard still closed.
class Keyboard : public AccountFixture {
protected:
  void SetUp() override { open("login"); }
  // Joins the labels of k_0 to k_9, so one string comparison checks the whole top row.
  std::string row() {
    std::string labels;
    for (int i = 0; i < 10; ++i) labels += text("key0/k_" + std::to_string(i));
    return labels;
  }
  // The keyboard opens and closes by its vertical scale: 0 is closed and 1 is fully open.
  float height() { return t.find("key0")->scale.y; }
};

TEST_F(Keyboard, OpensAndClosesOverFiveFrames) {
  EXPECT_EQ(height(), 0);
  press("b_newid");
  // Four frames must fall short and the fifth must arrive, which pins the length from both sides.
  frames(4);
  EXPECT_LT(height(), 1);
  frames(1);
  EXPECT_FLOAT_EQ(height(), 1);
  press("key0/i_x");
  frames(5);
  EXPECT_FLOAT_EQ(height(), 0);
}

TEST_F(Keyboard, ShiftTwiceReturnsTheLettersToLowerCase) {
  press("key0/k_shift");
  EXPECT_EQ(row(), "QWERTYUIOP");
  // Keys are numbered along the rows, 10 + 9 + 7 letters, so k_25 is the last one and shows that
  // shift reaches beyond the top row.
  EXPECT_EQ(text("key0/k_25"), "M");
  press("key0/k_shift");
  EXPECT_EQ(row(), "qwertyuiop");
  EXPECT_EQ(text("key0/k_25"), "m");
}

TEST_F(Keyboard, DigitsAndBackKeepTheCaseChosenBefore) {
  press("key0/k_shift");
  press("key0/k_123");
  EXPECT_EQ(row(), "1234567890");
  EXPECT_EQ(text("key0/k_10"), "A");
  press("key0/k_shift");  // no effect while the digits are shown
  EXPECT_EQ(row(), "1234567890");
  // Capitals here also prove that the shift pressed among the digits was not stored up for later.
  press("key0/k_123");
  EXPECT_EQ(row(), "QWERTYUIOP");
}

TEST_F(Keyboard, TypesLettersInBothCasesAndDigits) {
  // The mix forces shift on and off, then the digits, then a return to letters for the final q.
  type("b_newid", "aZ09q");
  EXPECT_EQ(text("b_newid"), "aZ09q");
  EXPECT_EQ(text("key0/t_preview"), "aZ09q");
}

TEST_F(Keyboard, DeleteRemovesTheLastCharacterAndDoesNothingOnAnEmptyField) {
  press("b_newid");
  press("key0/k_del");
  EXPECT_EQ(text("b_newid"), "");
  type("b_newid", "ab");
  press("key0/k_del");
  EXPECT_EQ(text("b_newid"), "a");
  EXPECT_EQ(text("key0/t_preview"), "a");
}

TEST_F(Keyboard, OnlyTheFieldBeingTypedIntoIsMarked) {
  auto colour = [&](const char* field) { return t.find(field)->widget->color; };
  const Color plain = colour("b_newid");
  press("b_newid");
  EXPECT_NE(colour("b_newid"), plain);
  press("b_newpw0");
  EXPECT_NE(colour("b_newpw0"), plain);
  // The other fields are compared with the colour of b_newid, so this relies on all five sharing
  // one plain colour.
  for (const char* other : {"b_newid", "b_existid", "b_existpw", "b_newpw1"}) EXPECT_EQ(colour(other), plain) << other;
  press("key0/i_x");
  EXPECT_EQ(colour("b_newpw0"), plain) << "a closed keyboard marks nothing";
}

TEST_F(Keyboard, AnotherFieldsButtonRetargetsTheOpenKeyboardAtOnce) {
  type("b_newid", "kim");
  type("b_existid", "lee");
  EXPECT_EQ(text("key0/t_preview"), "lee");
  press("b_newid");
  EXPECT_EQ(text("key0/t_preview"), "kim");
  // k_0 types q. Getting "kimq" shows that typing continues the text the field already held.
  press("key0/k_0");
  EXPECT_EQ(text("b_newid"), "kimq");
  EXPECT_EQ(text("b_existid"), "lee");
  EXPECT_TRUE(t.find("key0")->get<c_keyboard_con>()->b_keyshow);
}

TEST_F(Keyboard, DeletingFromAMaskedFieldEditsThePasswordItHolds) {
  type("b_newpw0", "abc");
  press("key0/k_del");
  EXPECT_EQ(text("b_newpw0"), "**");
  // The asterisks cannot show which characters remain. Creation needs two equal passwords, so its
  // success proves that "abc" became "ab" underneath.
  type("b_newpw1", "ab");
  type("b_newid", "kim");
  press("b_create");
  frames();
  EXPECT_EQ(text("g_info/t_info"), "Create ID : kim");
}

TEST_F(Keyboard, TheTopRowOfDigitsFollowsOneToNineThenZero) {
  // Position 0 carries the digit 1 and position 9 the digit 0, so 9 maps to p; position 10 lies
  // past the row and gives an empty string.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c_keyboard_con::f_123toqwe(i, false), std::string(1, "qwertyuiop"[i]));
  EXPECT_EQ(c_keyboard_con::f_123toqwe(9, true), "P");
  EXPECT_EQ(c_keyboard_con::f_123toqwe(10, true), "");
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

class DesktopKeyboard : public AccountFixture {
protected:
  void SetUp() override {
    // Switched before the screen opens, so that the login screen starts in desktop mode.
    t.engine().input().set_phone(false);
    open("login");
  }
  void key(const char* name) {
    t.cmd({{"cmd", "key"}, {"key", name}});
    frames(1);
  }
  // Sends characters as text input, whereas key() sends key presses. The tests need both, because
  // one letter can arrive as text and also act as a direction key.
  void typed(const char* letters) {
    t.cmd({{"cmd", "type"}, {"text", letters}});
    frames(1);
  }
  SceneObject* focus() { return t.engine().widgets().key_focus().focused(0); }
};

TEST_F(DesktopKeyboard, TheRealKeyboardTypesIntoTheOpenFieldWhileTheKeysFocusWaits) {
  press("b_newid");
  frames(1);
  typed("was d");  // letters that are also player 1's directions, a space that is their fire key
  // The same keys now come as presses. They must neither add a second "wasd" nor move the focus.
  for (const char* k : {"w", "a", "s", "d", "space"}) key(k);
  EXPECT_EQ(text("b_newid"), "wasd") << "only what the keys on screen can type";
  EXPECT_EQ(text("key0/t_preview"), "wasd");
  EXPECT_EQ(focus(), nullptr) << "the letters moved no focus";
  key("backspace");
  EXPECT_EQ(text("b_newid"), "was");
  key("return");
  frames(5);
  EXPECT_FLOAT_EQ(t.find("key0")->scale.y, 0) << "Enter closes the keyboard";
  // The same s that was only text before now moves the focus and leaves the field at "was".
  key("s");
  EXPECT_NE(focus(), nullptr) << "closed, the keys work the buttons again";
  EXPECT_EQ(text("b_newid"), "was");
}

TEST_F(DesktopKeyboard, APasswordTypedOnTheRealKeyboardShowsMasked) {
  press("b_newpw0");
  frames(1);
  typed("pw12");
  EXPECT_EQ(text("b_newpw0"), "****");
}

}  // namespace
}  // namespace pv::test
