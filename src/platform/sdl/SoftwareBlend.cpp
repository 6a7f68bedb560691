// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SoftwareBlend.hpp"

#include <SDL.h>

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/SdlTexture.hpp"

namespace zz {

namespace {

// SDL's arithmetic, per channel of 0 … 255, with a the source's alpha:
// - a plain blend: d + ((s − d)·a >> 8), i.e. (d·(256 − a) + s·a) >> 8, but a source of alpha
//   255 replaces the pixel and one of 0 leaves it; alpha becomes a + (d_a·(255 − a) >> 8).
// - a modulated blend, every product divided by 255 rounding down: s' = s·m / 255,
//   a' = a·m_a / 255, d = s'·a' / 255 + (255 − a')·d / 255; alpha is the same formula with
//   255 as its source (a' + (255 − a')·d_a / 255).

// x / 255 rounded down, for x up to 255 × 255.
constexpr std::uint32_t div255(std::uint32_t x) { return (x * 0x8081u) >> 23; }

// One pixel: RGBA bytes in, 0xAARRGGBB in `dst`.
inline void plainPixel(const std::uint8_t* src, std::uint32_t& dst) {
  const std::uint32_t a = src[3];
  if (a == 0) return;
  const std::uint32_t d = dst, weight = a == 255 ? 256 : a, keep = 256 - weight;
  const std::uint32_t r = ((d >> 16 & 0xFF) * keep + src[0] * weight) >> 8;
  const std::uint32_t g = ((d >> 8 & 0xFF) * keep + src[1] * weight) >> 8;
  const std::uint32_t b = ((d & 0xFF) * keep + src[2] * weight) >> 8;
  dst = (a + ((d >> 24) * (255 - a) >> 8)) << 24 | r << 16 | g << 8 | b;
}

inline void modulatedPixel(const std::uint8_t* src, std::uint32_t& dst, Modulation m) {
  const std::uint32_t a = div255(src[3] * std::uint32_t{m.a});
  const std::uint32_t r = div255(div255(src[0] * std::uint32_t{m.r}) * a);
  const std::uint32_t g = div255(div255(src[1] * std::uint32_t{m.g}) * a);
  const std::uint32_t b = div255(div255(src[2] * std::uint32_t{m.b}) * a);
  const std::uint32_t keep = 255 - a, d = dst;
  dst = (a + div255(keep * (d >> 24))) << 24 | (r + div255(keep * (d >> 16 & 0xFF))) << 16 |
        (g + div255(keep * (d >> 8 & 0xFF))) << 8 | (b + div255(keep * (d & 0xFF)));
}

#if defined(__SSE2__)
// The same for four pixels at once, two to a register in 16-bit lanes (no sum or product
// here exceeds 255 × 256). Source lanes come as R, G, B, A; destination lanes as B, G, R, A
// (the byte order of ARGB in memory).
struct Lanes {
  __m128i mod, alphaLanes, full, zero;
  explicit Lanes(Modulation m)
      : mod(_mm_setr_epi16(m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a)),
        alphaLanes(_mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1)),
        full(_mm_set1_epi16(255)),
        zero(_mm_setzero_si128()) {}

  static __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639)), 7);
  }
  static __m128i alphaOf(__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF);
  }
  static __m128i swapRedBlue(__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 0, 1, 2)),
                               _MM_SHUFFLE(3, 0, 1, 2));
  }
  __m128i pick(__m128i mask, __m128i yes, __m128i no) const {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
  }

  __m128i plain(__m128i src, __m128i dst) const {
    const __m128i s = swapRedBlue(src), a = alphaOf(src);
    const __m128i weight = _mm_sub_epi16(a, _mm_cmpeq_epi16(a, full));  // 255 counts as 256
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), weight);
    const __m128i colour =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(dst, keep), _mm_mullo_epi16(s, weight)), 8);
    const __m128i alpha =
        _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(full, a)), 8));
    return pick(_mm_cmpeq_epi16(a, zero), dst, pick(alphaLanes, alpha, colour));
  }

  __m128i modulated(__m128i src, __m128i dst) const {
    const __m128i s = div255(_mm_mullo_epi16(src, mod));
    const __m128i a = alphaOf(s);
    const __m128i colour = swapRedBlue(div255(_mm_mullo_epi16(pick(alphaLanes, full, s), a)));
    return _mm_add_epi16(colour, div255(_mm_mullo_epi16(_mm_sub_epi16(full, a), dst)));
  }

  // Art is mostly clear or solid: four clear pixels leave the destination as it is, four
  // solid ones replace it (unless faded or tinted).
  template <bool Modulated>
  void four(const std::uint8_t* src, std::uint32_t* dst) const {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    constexpr int ALPHAS = 0x8888;  // the alpha bytes of _mm_movemask_epi8
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) & ALPHAS) == ALPHAS) return;
    if (!Modulated &&
        (_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_set1_epi8(-1))) & ALPHAS) == ALPHAS) {
      const __m128i redBlue = _mm_set1_epi32(0xFF);
      const __m128i argb =
          _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(static_cast<int>(0xFF00FF00))),
                       _mm_or_si128(_mm_slli_epi32(_mm_and_si128(s, redBlue), 16),
                                    _mm_and_si128(_mm_srli_epi32(s, 16), redBlue)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), argb);
      return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
    const __m128i dl = _mm_unpacklo_epi8(d, zero), dh = _mm_unpackhi_epi8(d, zero);
    const __m128i low = Modulated ? modulated(sl, dl) : plain(sl, dl);
    const __m128i high = Modulated ? modulated(sh, dh) : plain(sh, dh);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(low, high));
  }
};
#endif

template <bool Modulated>
void blendRows(SDL_Surface* target, const SDL_Rect& area, int x, int y, const std::uint8_t* rgba,
               int w, Modulation mod) {
#if defined(__SSE2__)
  const Lanes lanes(mod);
#endif
  for (int row = area.y; row < area.y + area.h; ++row) {
    const std::uint8_t* src = rgba + (std::size_t(row - y) * w + (area.x - x)) * 4;
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                 std::size_t(row) * target->pitch) +
                area.x;
    int n = area.w;
#if defined(__SSE2__)
    for (; n >= 4; n -= 4, src += 16, dst += 4) lanes.four<Modulated>(src, dst);
#endif
    for (; n > 0; --n, src += 4, ++dst) {
      if constexpr (Modulated) {
        modulatedPixel(src, *dst, mod);
      } else {
        plainPixel(src, *dst);
      }
    }
  }
}

}  // namespace

void blendOnto(SDL_Surface* target, int x, int y, const std::uint8_t* rgba, int w, int h,
               Modulation mod) {
  SDL_Rect clip;
  SDL_GetClipRect(target, &clip);
  const SDL_Rect placed{x, y, w, h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&placed, &clip, &area)) return;
  if (mod.none()) {
    blendRows<false>(target, area, x, y, rgba, w, mod);
  } else {
    blendRows<true>(target, area, x, y, rgba, w, mod);
  }
}

namespace {

// Every alpha and many colours over varied pixels, blended by SDL and here, plain and with a
// few modulations.
bool probeMatches() {
  constexpr int W = 255, H = 3;  // the last pixels of a row one by one
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SdlTexture texture = sdl ? makeTexture(sdl, SDL_TEXTUREACCESS_STATIC, W, H) : nullptr;
  bool same = texture != nullptr;
  std::vector<std::uint8_t> src(W * H * 4);
  for (std::size_t i = 0; i < src.size(); ++i)
    src[i] = static_cast<std::uint8_t>(i % 4 == 3 ? i / 4 : i * 73 + i / 7);
  auto under = [&] {
    auto* px = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < W * H; ++i) px[i] = static_cast<std::uint32_t>(i) * 2654435761u;
  };
  const std::uint32_t* pixels =
      surface ? static_cast<const std::uint32_t*>(surface->pixels) : nullptr;
  if (same) {
    SDL_UpdateTexture(texture.get(), nullptr, src.data(), W * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  for (Modulation mod : {Modulation{}, Modulation{255, 255, 255, 230},
                         Modulation{200, 120, 255, 128}, Modulation{90, 255, 17, 255}}) {
    if (!same) break;
    under();
    SDL_SetTextureColorMod(texture.get(), mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture.get(), mod.a);
    SDL_RenderCopy(sdl, texture.get(), nullptr, nullptr);
    SDL_RenderFlush(sdl);
    const std::vector<std::uint32_t> bySdl(pixels, pixels + W * H);
    under();
    blendOnto(surface, 0, 0, src.data(), W, H, mod);
    same = std::equal(bySdl.begin(), bySdl.end(), pixels);
  }
  texture.reset();  // before its renderer
  if (sdl) SDL_DestroyRenderer(sdl);
  if (surface) SDL_FreeSurface(surface);
  return same;
}

}  // namespace

bool blendsAsSdl() {
  static const bool same = probeMatches();
  return same;
}

}  // namespace zz
