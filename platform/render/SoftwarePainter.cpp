#include "platform/render/SoftwarePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "platform/render/PixelLanes.h"
#include "platform/render/WholeNumber.h"

namespace pv {

namespace {

// C++ division cuts towards zero, which would shift span ends on negative values: -7 / 2 gives -3
// there, but -4 here.
int64_t floor_div(int64_t n, int64_t d) {
  int64_t q = n / d;
  return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

int64_t ceil_div(int64_t n, int64_t d) { return -floor_div(-n, d); }

// Scales one 0..255 channel by another, rounded to nearest: 200 by 128 gives 25727 / 255 = 100,
// and by 255 it stays 200.
Uint8 tint(Uint32 channel, Uint32 by) { return static_cast<Uint8>((channel * by + 127) / 255); }

// One attribute across a triangle: its value at a pixel's centre is row + step * x.
struct Plane {
  float dx = 0, dy = 0, at = 0, ax = 0, ay = 0;
  Plane() = default;
  // Solves for the slopes that take the value from fa to fb and fc along two sides. `det` must be
  // non-zero and computed from the same corners in the same order, or the slopes change sign.
  Plane(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, float fa, float fb, float fc, float det)
      : dx(((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) / det),
        dy(((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) / det), at(fa), ax(a.x), ay(a.y) {}
  float row(int y) const { return at + dx * (0.5f - ax) + dy * (static_cast<float>(y) + 0.5f - ay); }
};

}  // namespace

SoftwarePainter::SoftwarePainter(SDL_Surface* target, const SDL_Rect& clip, SDL_Point offset)
    : target_(target), clip_(clip), offset_(offset) {
  const SDL_PixelFormat* f = target->format;
  out_ = {f->Rshift, f->Gshift, f->Bshift, f->Ashift, f->Amask != 0};
}

SoftwarePainter::~SoftwarePainter() { release(); }

void SoftwarePainter::release() {
  if (texture_) SDL_UnlockTexture(texture_);
  texture_ = nullptr;
  texels_ = nullptr;
}

bool SoftwarePainter::readable(SDL_Texture* texture) {
  Uint32 format = 0;
  int access = 0;
  return SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 && SDL_BYTESPERPIXEL(format) == 4 &&
         access == SDL_TEXTUREACCESS_STREAMING;
}

bool SoftwarePainter::use(SDL_Texture* texture) {
  if (texture == texture_) return texture_ == nullptr || texels_ != nullptr;
  release();
  if (!texture) return true;
  Uint32 format = 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (!readable(texture) || SDL_QueryTexture(texture, &format, nullptr, &tex_w_, &tex_h_) != 0 ||
      SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
    return false;
  texture_ = texture;
  texels_ = static_cast<const Uint32*>(pixels);
  tex_pitch_ = pitch / 4;
  SDL_PixelFormat* f = SDL_AllocFormat(format);
  if (!f) {
    release();
    return false;
  }
  in_ = {f->Rshift, f->Gshift, f->Bshift, f->Ashift, f->Amask != 0};
  // Small textures are looked over once: one whose texels are all alike tints to one colour.
  const Uint32 used = f->Rmask | f->Gmask | f->Bmask | f->Amask;
  SDL_FreeFormat(f);
  constexpr int kLookedOver = 16 * 16;
  uniform_ = tex_w_ * tex_h_ <= kLookedOver;
  for (int y = 0; y < tex_h_ && uniform_; ++y)
    for (int x = 0; x < tex_w_ && uniform_; ++x) uniform_ = ((texels_[y * tex_pitch_ + x] ^ texels_[0]) & used) == 0;
  return true;
}

void SoftwarePainter::triangle(const SDL_Vertex& a0, const SDL_Vertex& b0, const SDL_Vertex& c0, bool blend) {
  const SDL_Vertex* v[3] = {&a0, &b0, &c0};
  // Whole-pixel corners (the draw list snaps them), doubled so that pixel centres are whole too.
  auto px = [](float f) { return 2 * whole_number(f); };
  int64_t x[3], y[3];
  for (int i = 0; i < 3; ++i) x[i] = px(v[i]->position.x), y[i] = px(v[i]->position.y);
  int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(v[1], v[2]), std::swap(x[1], x[2]), std::swap(y[1], y[2]);
    area = -area;
  }
  // Rows and columns whose centres can lie inside, cut to the clip.
  int64_t low_y = std::min({y[0], y[1], y[2]}) / 2, high_y = std::max({y[0], y[1], y[2]}) / 2;
  int64_t low_x = std::min({x[0], x[1], x[2]}) / 2, high_x = std::max({x[0], x[1], x[2]}) / 2;
  int y0 = static_cast<int>(std::max<int64_t>(low_y, clip_.y)), y1 = static_cast<int>(std::min<int64_t>(high_y, clip_.y + clip_.h));
  int cx0 = static_cast<int>(std::max<int64_t>(low_x, clip_.x)), cx1 = static_cast<int>(std::min<int64_t>(high_x, clip_.x + clip_.w));
  if (y0 >= y1 || cx0 >= cx1) return;

  // Edge i runs from corner i to the next; a centre exactly on an edge belongs to the
  // triangle on one side only, so neighbours meet without gaps or double blending.
  struct Edge {
    int64_t dx, dy, x, y, bias;
  } edges[3];
  for (int i = 0; i < 3; ++i) {
    int j = (i + 1) % 3;
    int64_t dx = x[j] - x[i], dy = y[j] - y[i];
    edges[i] = {dx, dy, x[i], y[i], (dy > 0 || (dy == 0 && dx < 0)) ? 0 : 1};
  }

  const SDL_FPoint& pa = v[0]->position;
  const SDL_FPoint& pb = v[1]->position;
  const SDL_FPoint& pc = v[2]->position;
  float det = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
  auto plane = [&](auto get) { return Plane(pa, pb, pc, get(*v[0]), get(*v[1]), get(*v[2]), det); };
  auto same = [](const SDL_Color& p, const SDL_Color& q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
  const bool flat = same(v[0]->color, v[1]->color) && same(v[0]->color, v[2]->color);
  SDL_Color k = v[0]->color;
  bool textured = texels_ != nullptr;
  if (textured && uniform_ && flat) {
    // Every texel tints to the same colour: the triangle is painted as that colour.
    const Uint32 t = texels_[0];
    k = {tint(t >> in_.r & 0xFF, k.r), tint(t >> in_.g & 0xFF, k.g), tint(t >> in_.b & 0xFF, k.b),
         in_.alpha ? tint(t >> in_.a & 0xFF, k.a) : k.a};
    textured = false;
  }
  if (!textured && flat && blend && k.a == 0) return;  // clear: nothing shows
  Plane u, w;
  if (textured) {
    u = plane([](const SDL_Vertex& p) { return p.tex_coord.x; });
    w = plane([](const SDL_Vertex& p) { return p.tex_coord.y; });
  }
  Plane cr, cg, cb, ca;
  if (!flat) {
    cr = plane([](const SDL_Vertex& p) { return static_cast<float>(p.color.r); });
    cg = plane([](const SDL_Vertex& p) { return static_cast<float>(p.color.g); });
    cb = plane([](const SDL_Vertex& p) { return static_cast<float>(p.color.b); });
    ca = plane([](const SDL_Vertex& p) { return static_cast<float>(p.color.a); });
  }
  auto usual_layout = [](const Channels& c) { return c.r == 16 && c.g == 8 && c.b == 0 && (!c.alpha || c.a == 24); };
  const bool usual = usual_layout(out_) && (!textured || usual_layout(in_));
  auto pack = [this](Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    return r << out_.r | g << out_.g | b << out_.b | (out_.alpha ? a << out_.a : 0);
  };
  const Uint32 pack_usual = static_cast<Uint32>(k.r) << 16 | k.g << 8 | k.b;
  auto channel = [](float f) { return static_cast<Uint32>(std::clamp(static_cast<int>(f + 0.5f), 0, 255)); };
  // What the spans take from the triangle alone is worked out once, not for every row: the
  // small brick faces' rows are a few pixels long.
  const Uint32* texels = texels_;
  const int tw = tex_w_, th = tex_h_, pitch = tex_pitch_;
  // Texture coordinates in texels, 16.16 fixed point: whole steps, so each pixel gets the
  // same texel wherever its span starts.
  const float fw = static_cast<float>(tw) * 65536.0f, fh = static_cast<float>(th) * 65536.0f;
  const int64_t su = whole_number(u.dx * fw), sv = whole_number(w.dx * fh);
  const int64_t top_u = static_cast<int64_t>(tw - 1) << 16, top_v = static_cast<int64_t>(th - 1) << 16;
  const int64_t end_u = static_cast<int64_t>(tw) << 16, end_v = static_cast<int64_t>(th) << 16;
  // One colour in the usual layout: its four channels are tinted and blended at once.
  const Uint32 colour = static_cast<Uint32>(k.a) << 24 | k.r << 16 | k.g << 8 | k.b;
  const PixelLanes by = lanes(colour);
  const Uint32 texel_bits = in_.alpha ? 0xFFFFFFFF : 0x00FFFFFF, texel_alpha = in_.alpha ? 0 : 0xFF000000;
  const Uint32 out_bits = out_.alpha ? 0xFFFFFFFF : 0x00FFFFFF;
  const bool white = flat && k.r == 255 && k.g == 255 && k.b == 255 && k.a == 255;

  for (int row = y0; row < y1; ++row) {
    int64_t cy = 2 * row + 1;
    int64_t left = cx0, right = cx1 - 1;
    for (const Edge& e : edges) {
      // Inside where dx * (cy - y) - dy * (cx - x) >= bias, cx = 2 * col + 1.
      int64_t k2 = -e.dy, m = e.dx * (cy - e.y) + e.dy * e.x;
      int64_t n = e.bias - m - k2;
      if (k2 > 0) left = std::max(left, ceil_div(n, 2 * k2));
      else if (k2 < 0) right = std::min(right, floor_div(n, 2 * k2));
      else if (m < e.bias) right = left - 1;
    }
    if (left > right) continue;
    int from = static_cast<int>(left), to = static_cast<int>(right) + 1;
    auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + (row + offset_.y) * target_->pitch) + offset_.x;
    if (!textured && flat && (!blend || k.a == 255)) {
      fill_row(line + from, to - from, pack(k.r, k.g, k.b, k.a));
      continue;
    }
    if (!textured && flat && usual) {  // one see-through colour (the flat, blended case)
      blend_row(line + from, to - from, pack_usual | 0xFF000000, k.a, out_.alpha ? 0xFFFFFFFF : 0x00FFFFFF);
      continue;
    }
    float u0 = textured ? u.row(row) : 0, w0 = textured ? w.row(row) : 0;
    float r0 = flat ? 0 : cr.row(row), g0 = flat ? 0 : cg.row(row), b0 = flat ? 0 : cb.row(row), a0 = flat ? 0 : ca.row(row);
    // The common kinds get loops of their own, with nothing asked per pixel that the kind fixes.
    auto run = [&](auto textured_k, auto flat_k, auto blend_k, auto white_k, auto usual_k) {
      constexpr bool kTextured = decltype(textured_k)::value, kFlat = decltype(flat_k)::value, kBlend = decltype(blend_k)::value;
      constexpr bool kWhite = decltype(white_k)::value;  // texels as they are: tinting by white changes nothing
      // Texture and target in the usual layout (red, green, blue at 16, 8, 0, alpha at 24):
      // the shifts are constants, not values read for every pixel.
      constexpr bool kUsual = decltype(usual_k)::value;
      const Channels in = kUsual ? Channels{16, 8, 0, 24, in_.alpha} : in_;
      const Channels out = kUsual ? Channels{16, 8, 0, 24, out_.alpha} : out_;
      int64_t fu = whole_number(u0 * fw) + su * from, fv = whole_number(w0 * fh) + sv * from;
      if constexpr (kUsual && kFlat) {
        // Where v stays the same along the span (upright pictures) the texel row is found once,
        // and u is held to the texture only where the span reaches past its edge.
        auto span = [&](auto one_row_k, auto clamped_k) {
          constexpr bool kOneRow = decltype(one_row_k)::value, kClamped = decltype(clamped_k)::value;
          const Uint32* texel_row = kOneRow ? texels + (std::clamp<int64_t>(fv, 0, top_v) >> 16) * pitch : texels;
          auto texel = [&] {
            const auto tx = static_cast<int>((kClamped ? std::clamp<int64_t>(fu, 0, top_u) : fu) >> 16);
            const Uint32 t = kOneRow ? texel_row[tx] : texels[((kClamped ? std::clamp<int64_t>(fv, 0, top_v) : fv) >> 16) * pitch + tx];
            return (t & texel_bits) | texel_alpha;
          };
          if constexpr (kTextured && kOneRow) {
            if (su > 0 && su <= 1 << 15) {  // a picture stretched twice or more: runs of one colour
              auto texel_of = [&](int64_t f) { return (kClamped ? std::clamp<int64_t>(f, 0, top_u) : f) >> 16; };
              const int64_t last = texel_of(fu + su * (to - 1 - from));
              for (int col = from; col < to;) {
                int64_t tx = texel_of(fu);
                const Uint32 t = (texel_row[tx] & texel_bits) | texel_alpha;
                tx += alike_texels(texel_row + tx + 1, static_cast<int>(last - tx), t, texel_bits, texel_alpha);  // one run
                // The run ends where u reaches the next texel: the fewest steps that take it there.
                const int n = tx == last ? to - col : static_cast<int>((((tx + 1) << 16) - fu + su - 1) / su);
                const Uint32 c = kWhite ? t : tint_pixel(t, by);
                if (const Uint32 a = c >> 24; !kBlend || a == 255) fill_row(line + col, n, c & out_bits);
                else if (a > 0) blend_row(line + col, n, c | 0xFF000000, a, out_bits);
                col += n;
                fu += su * n;
              }
              return;
            }
          }
          if constexpr (kTextured && kBlend) {  // sampled a stretch at a time, then laid over four pixels at once
            constexpr int kStretch = 64;
            Uint32 sampled[kStretch];
            for (int col = from; col < to;) {
              const int n = std::min(kStretch, to - col);
              for (int i = 0; i < n; ++i, fu += su, fv += sv) sampled[i] = texel();
              texels_over_row<!kWhite>(sampled, line + col, n, by, out_bits);
              col += n;
            }
            return;
          }
          for (int col = from; col < to; ++col, fu += su, fv += sv) {
            Uint32 c = colour;
            if constexpr (kTextured) {
              c = texel();
              if constexpr (!kWhite) {  // tinted afterwards, the whole span at once
                line[col] = c;
                continue;
              }
            }
            Uint32& px = line[col];
            if constexpr (kBlend) {
              const Uint32 a = c >> 24;
              if (a == 0) continue;
              if (a < 255) c = over(c | 0xFF000000, a, px);
            }
            px = c & out_bits;
          }
          if constexpr (kTextured && !kWhite && !kBlend) tint_row(line + from, to - from, by, out_bits);
        };
        using yes = std::true_type;
        using no = std::false_type;
        if constexpr (kTextured) {
          // Held or not, a coordinate short of the texture's size falls on the same texel; along
          // a span it changes evenly, so its two ends tell whether any of it must be held.
          auto outside = [&](int64_t first, int64_t step, int64_t end) {
            const int64_t last = first + step * (to - 1 - from);
            return std::min(first, last) < 0 || std::max(first, last) >= end;
          };
          const bool clamped = outside(fu, su, end_u);
          if (sv != 0 && (clamped || outside(fv, sv, end_v))) span(no{}, yes{});
          else if (sv != 0) span(no{}, no{});
          else if (clamped) span(yes{}, yes{});
          else span(yes{}, no{});
        } else {
          span(no{}, no{});
        }
        return;
      }
      for (int col = from; col < to; ++col, fu += su, fv += sv) {
        float fx = static_cast<float>(col);
        Uint32 r = k.r, g = k.g, b = k.b, a = k.a;
        if constexpr (!kFlat) {
          r = channel(r0 + cr.dx * fx), g = channel(g0 + cg.dx * fx), b = channel(b0 + cb.dx * fx), a = channel(a0 + ca.dx * fx);
        }
        if constexpr (kTextured) {
          int tx = static_cast<int>(std::clamp<int64_t>(fu, 0, top_u) >> 16);
          int ty = static_cast<int>(std::clamp<int64_t>(fv, 0, top_v) >> 16);
          Uint32 t = texels[ty * pitch + tx];
          if constexpr (kWhite) {
            r = t >> in.r & 0xFF, g = t >> in.g & 0xFF, b = t >> in.b & 0xFF;
            a = in.alpha ? t >> in.a & 0xFF : 255;
          } else {
            r = tint(t >> in.r & 0xFF, r), g = tint(t >> in.g & 0xFF, g), b = tint(t >> in.b & 0xFF, b);
            a = in.alpha ? tint(t >> in.a & 0xFF, a) : a;
          }
        }
        Uint32& px = line[col];
        if constexpr (kBlend) {
          if (a == 0) continue;
          if (a < 255) {
            Uint32 keep = 255 - a;
            auto mix = [&](Uint32 src, int shift) { return (src * a + (px >> shift & 0xFF) * keep + 127) / 255; };
            Uint32 da = out.alpha ? a + ((px >> out.a & 0xFF) * keep + 127) / 255 : 255;
            r = mix(r, out.r), g = mix(g, out.g), b = mix(b, out.b), a = da;
          }
        }
        px = r << out.r | g << out.g | b << out.b | (out.alpha ? a << out.a : 0);
      }
    };
    using yes = std::true_type;
    using no = std::false_type;
    auto go = [&](auto... kinds) {
      if (usual) run(kinds..., yes{});
      else run(kinds..., no{});
    };
    if (textured && white && !blend) go(yes{}, yes{}, no{}, yes{});
    else if (textured && white) go(yes{}, yes{}, yes{}, yes{});
    else if (textured && flat && !blend) go(yes{}, yes{}, no{}, no{});
    else if (textured && flat) go(yes{}, yes{}, yes{}, no{});
    else if (textured) go(yes{}, no{}, yes{}, no{});
    else if (flat) go(no{}, yes{}, yes{}, no{});
    else go(no{}, no{}, yes{}, no{});
  }
}

}  // namespace pv
