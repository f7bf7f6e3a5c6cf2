#pragma once
#include <string>

namespace pv {

// The account messages in both languages.
class AccountTexts {
public:
  enum Message { exist_id, created, no_such_id, login_ok, wrong_password, duplicate_login, no_network };

  // `id` fills the creation message; `coin` and `win` the login message.
  static std::string text(Message m, bool korean, const std::string& id = {}, const std::string& coin = {},
                          const std::string& win = {});
};

}  // namespace pv
