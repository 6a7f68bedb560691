#include "platform/sdl/ModulatedBlend.hpp"

#include <SDL.h>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zz {

namespace {

// Per channel, as SDL does it: the source times its multiplier, then times the faded alpha
// (alpha itself stays), and the destination kept by what the alpha leaves; every product
// divided by 255 rounding down.
//   s' = s·m / 255,  a' = a·m_a / 255,  d = s'·a' / 255 + (255 − a')·d / 255
// A pixel whose faded alpha is 255 takes the source (s'·255 / 255 = s'); one of 0 keeps the
// destination. The alpha lane gets a' + (255 − a')·d_a / 255, which is the colour formula with
// 255 as its source.

// x / 255 rounded down, for x up to 255 × 255.
constexpr std::uint32_t div255(std::uint32_t x) { return (x * 0x8081u) >> 23; }

// One pixel: RGBA bytes in, 0xAARRGGBB into `dst`.
inline void blendPixel(const std::uint8_t* src, std::uint32_t& dst, Modulation m) {
  const std::uint32_t a = div255(src[3] * std::uint32_t{m.a});
  const std::uint32_t r = div255(div255(src[0] * std::uint32_t{m.r}) * a);
  const std::uint32_t g = div255(div255(src[1] * std::uint32_t{m.g}) * a);
  const std::uint32_t b = div255(div255(src[2] * std::uint32_t{m.b}) * a);
  const std::uint32_t keep = 255 - a, d = dst;
  dst = (a + div255(keep * (d >> 24))) << 24 | (r + div255(keep * (d >> 16 & 0xFF))) << 16 |
        (g + div255(keep * (d >> 8 & 0xFF))) << 8 | (b + div255(keep * (d & 0xFF)));
}

#if defined(__SSE2__)
// The same for four pixels at once, in 16-bit lanes (no product exceeds 255 × 255).
struct Lanes {
  __m128i mod, alphaLanes, full, zero;
  explicit Lanes(Modulation m)
      : mod(_mm_setr_epi16(m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a)),
        alphaLanes(_mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1)),
        full(_mm_set1_epi16(255)),
        zero(_mm_setzero_si128()) {}

  static __m128i div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639)), 7); }

  // Two pixels: source lanes R, G, B, A; destination lanes B, G, R, A (the word order of ARGB).
  __m128i blend(__m128i src, __m128i dst) const {
    const __m128i s = div255(_mm_mullo_epi16(src, mod));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i colour = _mm_or_si128(_mm_andnot_si128(alphaLanes, s), _mm_and_si128(alphaLanes, full));
    colour = div255(_mm_mullo_epi16(colour, a));
    // R, G, B, A to B, G, R, A
    colour = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    return _mm_add_epi16(colour, div255(_mm_mullo_epi16(_mm_sub_epi16(full, a), dst)));
  }

  void four(const std::uint8_t* src, std::uint32_t* dst) const {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i low = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(low, high));
  }
};
#endif

}  // namespace

void blendModulated(const std::uint8_t* rgba, int w, int h, Modulation mod, SDL_Surface* target, int x, int y) {
  SDL_Rect clip;
  SDL_GetClipRect(target, &clip);
  const int left = std::max(x, clip.x), top = std::max(y, clip.y);
  const int right = std::min(x + w, clip.x + clip.w), bottom = std::min(y + h, clip.y + clip.h);
  if (left >= right || top >= bottom) return;
#if defined(__SSE2__)
  const Lanes lanes(mod);
#endif
  for (int row = top; row < bottom; ++row) {
    const std::uint8_t* src = rgba + (std::size_t(row - y) * w + (left - x)) * 4;
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                 std::size_t(row) * target->pitch) + left;
    int n = right - left;
#if defined(__SSE2__)
    for (; n >= 4; n -= 4, src += 16, dst += 4) lanes.four(src, dst);
#endif
    for (; n > 0; --n, src += 4, ++dst) blendPixel(src, *dst, mod);
  }
}

}  // namespace zz
