#include "shell/shop/ShopCatalogue.h"

#include "shell/storage/GameNames.h"

namespace pv {

namespace {

struct Item {
  int price;
  const char* english;
  const char* korean;
};

using Catalogue = std::array<Item, ShopCatalogue::items>;

const Catalogue kDediDuvuzev = {{
    {50, "It is bigger than the normal shots.", "일반 탄환보다 크다."},
    {100, "Separated from the air into 3 separate sections.", "공중에서 3개로 분리되어 떨어진다."},
    {150, "Separated from the air into 5 separate sections.", "공중에서 5개로 분리되어 떨어진다."},
    {200, "There are 20 more power than normal shots.", "일반탄환보다 파워가 20 더 많다."},
    {250, "There are 40 more power than normal shots.", "일반탄환보다 파워가 40 더 많다."},
    {300, "There are 60 more power than normal shots.", "일반탄환보다 파워가 60 더 많다."},
    {350, "When you press the button, the laser drops out of the sky.", "버튼을 누르면 하늘에서 레이저가 떨어진다."},
    {400, "Double Power Shot.", "일반 탄환의 2배 파워."},
}};

const Catalogue kZezaDuduvo = {{
    {150, "Energy 30%.", "에너지30%."},
    {200, "Energy 50%.", "에너지50%."},
    {300, "Energy 100%.", "에너지100%."},
    {200, "3-second paralysis.", "3초간 마비시키는 탄환."},
    {200, "A bullet with a brick.", "벽돌로 가두는 탄환."},
    {300, "5 seconds shield.", "보호막5초."},
    {250, "A bullet cleaning the periphery.", "주변 벽돌들을 없애는 탄환."},
    {500, "Powerful laser.", "강력한 레이저 발사."},
}};

const Catalogue kNinja = {{
    {50, "20% strong daggers.", "20% 강한 수리검."},
    {100, "40% strong daggers.", "40% 강한 수리검."},
    {150, "60% strong daggers.", "60% 강한 수리검."},
    {200, "Thrusting Damage daggers.", "관통 데미지를 주는 수리검."},
    {250, "Energy 50%.", "에너지 50%."},
    {300, "5 seconds shield.", "보호막5초."},
    {350, "Bomb.", "폭탄."},
    {400, "Continuous launching daggers.", "연속 발사 수리검."},
}};

const Catalogue kSachunsung = {{
    {200, "Matches one match.", "맞는짝을 하나 찾아줍니다."},
    {250, "It removes a single card.", "카드한짝을 없애줍니다."},
    {500, "Eliminates nearby cards.", "주변 카드를 없애줍니다."},
    {600, "Shuffle the cards.", "카드를 섞어줍니다."},
    {150, "Add a little time.", "시간을 약간 추가합니다."},
    {200, "Let time go slowly.", "시간을 천천히 가게 합니다."},
    {300, "Pause the time.", "시간을 잠시 멈춥니다."},
    {500, "It fills the time.", "시간을 꽉 채웁니다."},
}};

const Catalogue kJewel = {{
    {400, "Destroy one line by a vertical line.", "세로선으로 한줄을 파괴."},
    {400, "Destroy one line by a horizontal line.", "가로선으로 한줄을 파괴."},
    {500, "Destroy a range of jewels.", "일정 범위의 보석을 파괴."},
    {500, "Shuffle the cards.", "카드를 섞어줍니다."},
    {400, "Hide the blocks you do not see for a while.", "가려진 블럭을 잠시 숨김."},
    {300, "Destroy the same kind of jewel.", "같은 한 종류의 보석을 파괴."},
    {300, "Pause the time.", "시간을 잠시 멈춥니다."},
    {400, "It fills the time.", "시간을 꽉 채웁니다."},
}};

const Catalogue kDuck = {{
    {300, "50% energy recovery.", "에너지 50% 회복."},
    {400, "100% energy recovery.", "에너지 100% 회복."},
    {200, "Become invincible for a certain time.", "일정 시간 동안 무적이됩니다."},
    {200, "Fires faster for a period of time.", "일정 시간 동안 발사 속도가 빨라집니다."},
    {200, "The power of the gun is increased for a certain period of time.", "일정 시간 동안 총의 파워가 세집니다."},
    {200, "Dash attack for a certain amount of time.", "일정 시간 동안 데쉬 공격을 합니다."},
    {200, "It will decrease for a certain period of time.", "일정 시간 동안 작아집니다."},
    {300, "Fires a bomb.", "폭탄을 발사합니다."},
}};

// The duck game's item pictures do not end in their item number.
const std::array<const char*, ShopCatalogue::items> kDuckPictures = {
    "s_item0", "s_item1", "missilb5", "item7", "missilb7", "s_item5", "s_item6", "s_item7"};

const Catalogue* catalogue(const std::string& game) {
  if (game == games::dediduvuzev) return &kDediDuvuzev;
  if (game == games::zezaduduvo) return &kZezaDuduvo;
  if (game == games::ninja) return &kNinja;
  if (game == games::sachunsung) return &kSachunsung;
  if (game == games::jewel) return &kJewel;
  if (game == games::duck) return &kDuck;
  return nullptr;
}

}  // namespace

std::array<int, ShopCatalogue::items> ShopCatalogue::prices(const std::string& game) {
  const Catalogue* c = catalogue(game);
  if (!c) c = &kDediDuvuzev;
  std::array<int, items> out{};
  for (int i = 0; i < items; ++i) out[i] = (*c)[i].price;
  return out;
}

std::string ShopCatalogue::description(const std::string& game, int n, bool korean) {
  const Catalogue* c = catalogue(game);
  if (!c || n < 0 || n >= items) return game;
  return korean ? (*c)[n].korean : (*c)[n].english;
}

int ShopCatalogue::bought_slots(const std::string& game) {
  return game == games::sachunsung || game == games::jewel ? 6 : max_slots;
}

int ShopCatalogue::item_number(const std::string& game, const std::string& picture) {
  size_t slash = picture.rfind('/');
  std::string name = slash == std::string::npos ? picture : picture.substr(slash + 1);
  if (game == games::duck) {
    for (int i = 0; i < items; ++i)
      if (name == kDuckPictures[i]) return i;
    return -1;
  }
  if (name.empty()) return -1;
  char last = name.back();
  return last >= '0' && last < '0' + items ? last - '0' : -1;
}

}  // namespace pv
