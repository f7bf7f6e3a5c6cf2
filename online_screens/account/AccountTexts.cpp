/*
 * Picks a message by kind and language, joining the ID or the coin and win texts into it exactly
 * as given; the other kinds ignore those arguments.
 */
#include "online_screens/account/AccountTexts.h"

namespace pv {

std::string AccountTexts::text(Message m, bool korean, const std::string& id, const std::string& coin,
                               const std::string& win) {
  switch (m) {
    case exist_id: return korean ? "ID가 존재합니다." : "Exist ID";
    case created: return korean ? "ID : " + id + "가 생성되었습니다." : "Create ID : " + id;
    case no_such_id: return korean ? "ID가 존재하지 않습니다." : "ID does not exist";
    case login_ok:
      return korean ? "로그인 성공\n\nCoin : " + coin + "  승패 : " + win
                    : "Login Successful\n\nCoin : " + coin + "  Win : " + win;
    case wrong_password: return korean ? "비밀번호가 일치하지 않습니다." : "Passwords do not match";
    case duplicate_login: return korean ? "중복된 로그인 정보입니다." : "Duplicate login information";
    case no_network: return korean ? "인터넷연결이 안되있습니다." : "No Network Connection";
  }
  // Reached only for a value outside the enum. With no default case above, a compiler that warns
  // about unhandled enum values can point out a new message without a text.
  return {};
}

}  // namespace pv
